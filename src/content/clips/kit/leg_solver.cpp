/*
 * Solves a three-bone leg directly, without iterating. SolveLeg finds where the ankle must be,
 * moves that point into the frame of the hip's parent, bends the knee until the leg spans the
 * distance, aims the hip, and leaves the ankle the turn that remains. Turns of the leg's own bones
 * in the body posture play no part.
 */
#include "content/clips/kit/leg_solver.h"

#include "content/models/kit/paired_bones.h"
#include "platform/math/rotation.h"

namespace {

Vec3 OrZero(const std::map<std::string, Vec3>& byBone, const std::string& bone) {
    const auto found = byBone.find(bone);
    return found == byBone.end() ? Vec3(0) : found->second;
}

// Carries a point from where it rests to where the posed bone takes it.
Mat4 Carry(const Skeleton& skeleton, const Posture& posture, int index) {
    if (index < 0) return Mat4(1);
    const Bone& bone = skeleton.bones[index];
    return Carry(skeleton, posture, bone.parent) *
           Compose(bone.joint + OrZero(posture.shifts, bone.name), Euler(OrZero(posture.turns, bone.name))) *
           Compose(-bone.joint, NoRotation);
}

// The pitch that would swing a hanging limb to point this way.
float PitchOf(Vec3 limb) { return Degrees(std::atan2(-limb.z, -limb.y)); }

float KneePitch(Vec3 thigh, Vec3 shin, float reach) {
    // Law of cosines: a thigh and shin of .4 with a reach of .566 give a cosine near 0, a bend of
    // 90 degrees. Turns count from rest, so a rest bend of 10 leaves 80 to add. The clamp makes
    // too long a reach come out straight.
    const float cosine =
        (reach * reach - SquaredLength(thigh) - SquaredLength(shin)) / (2 * Length(thigh) * Length(shin));
    const float atRest = PitchOf(shin) - PitchOf(thigh);
    return Sign(atRest) * Degrees(std::acos(Clamp(cosine, -1, 1))) - atRest;
}

// Worked out as angles, since those read back from a rotation would jump when the thigh passes level.
Vec3 HipTurn(Vec3 leg, Vec3 target, float yaw) {
    target = Euler(0, -yaw, 0) * Normalized(target) * Length(leg);
    // With yaw undone and the leg at x 0, roll alone sets the sideways reach, because the pitch
    // that follows leaves x as it is.
    const float roll = Degrees(std::asin(Clamp(target.x / -leg.y, -1, 1)));
    return {DeltaAngle(PitchOf(Euler(0, 0, roll) * leg), PitchOf(target)), yaw, roll};
}

Vec3 SignedAngles(Quat rotation) {
    // Turns an angle of 350 into -10, so that neighbouring samples blend the short way round.
    const Vec3 angles = EulerAngles(rotation);
    return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
}

}  // namespace

Posture SolveLeg(const Anatomy& anatomy, const Posture& body, const std::string& foot, Vec3 offset,
                 Vec3 turn) {
    const Skeleton& skeleton = *anatomy.skeleton;
    const Bone& ankle = skeleton.bones[BoneIndex(skeleton, foot)];
    const Bone& knee = skeleton.bones.at(ankle.parent);
    const Bone& hip = skeleton.bones.at(knee.parent);

    const Vec3 pivot{0, -ankle.joint.y, turn.x > 0 ? anatomy.toe : anatomy.heel};
    // Keeps the sole's toe or heel where heading alone would put it, so the ankle moves round it
    // as the foot pitches. Without pitch or roll the two pivot terms cancel.
    const Vec3 wanted = ankle.joint + offset + Euler(0, turn.y, 0) * pivot - Euler(turn) * pivot;
    const Mat4 toPelvis = glm::inverse(Carry(skeleton, body, hip.parent));
    const Vec3 target = TransformPoint(toPelvis, wanted) - hip.joint;
    const Quat footInPelvis = glm::quat_cast(toPelvis) * Euler(turn);

    const Vec3 thigh = knee.joint - hip.joint, shin = ankle.joint - knee.joint;
    const Vec3 kneeTurn{KneePitch(thigh, shin, Length(target)), 0, 0};
    // The knee points where the toes do.
    const Vec3 footRight = footInPelvis * axis::Right;
    // Taken from the foot's right axis, which its own pitch leaves alone, so lifting a heel
    // doesn't swing the knee.
    const float yaw = Degrees(std::atan2(-footRight.z, footRight.x));
    const Vec3 hipTurn = HipTurn(thigh + Euler(kneeTurn) * shin, target, yaw);
    const Vec3 ankleTurn = SignedAngles(Inverse(Euler(hipTurn) * Euler(kneeTurn)) * footInPelvis);
    return {.turns{{hip.name, hipTurn}, {knee.name, kneeTurn}, {ankle.name, ankleTurn}}};
}
