/*
 * Translates the readable angles of the pose vocabulary into turns, shifts and placements of
 * bones. Limbs are written once, for the right side, and `OnSide` carries them over to the side
 * asked for. The results are `Posture` values that add up, so clips layer small changes on whole
 * stances before `Perform` gives them times.
 */
#include "content/clips/humanoid/poses.h"

#include "content/models/characters/humanoid.h"

namespace poses {
namespace {

// Tilt changes sign so that a positive one leans to the right.
Posture Trunk(const char* bone, TrunkAngles angles) {
    return Posture::Turn(bone, {angles.bend, angles.twist, -angles.tilt});
}

}  // namespace

Posture Weight(Vec3 offset) { return Posture::Shift(bones::Hips, offset); }
Posture Hips(TrunkAngles angles) { return Trunk(bones::Hips, angles); }
// Spine and chest take half each: a bend of 20 turns both by 10, and the chest, riding on the
// spine, ends up at 20.
Posture Torso(TrunkAngles angles) {
    return (Trunk(bones::Spine, angles) + Trunk(bones::Chest, angles)) * .5f;
}
Posture Head(TrunkAngles angles) { return Trunk(bones::Head, angles); }
Posture Tail(float lift, float toRight) { return Posture::Turn(bones::Tail, {lift, -toRight, 0}); }

Posture Arm(Side side, ArmAngles angles) {
    return OnSide(side, Posture::Turn(bones::RightUpperArm, {-angles.forward, -angles.across, angles.out}) +
                            Posture::Turn(bones::RightLowerArm, {-angles.elbow, 0, 0}) +
                            Posture::Turn(bones::RightHand, {-angles.wrist, -angles.palmDown, 0}));
}

Posture Leg(Side side, LegAngles angles) {
    return OnSide(side, Posture::Turn(bones::RightUpperLeg, {-angles.forward, 0, angles.out}) +
                            Posture::Turn(bones::RightLowerLeg, {angles.knee, 0, 0}) +
                            Posture::Turn(bones::RightFoot, {angles.point, 0, 0}));
}

// The spot's fields go in as x out, y up and z forward, not in the order they are declared.
Posture Foot(Side side, FootSpot spot) {
    const Vec3 offset{spot.out, spot.up, spot.forward};
    return OnSide(side, Posture::Place(bones::RightFoot, {offset, {spot.heelUp, spot.toeOut, 0}}));
}

// Gives the foot a turn but no offset, where `Foot` gives both.
Posture Planted(Side side, float heelUp) {
    return OnSide(side, Posture::Place(bones::RightFoot, {.turn{heelUp, 0, 0}}));
}

Posture Standing() {
    return Foot(Left, {.forward = .07f, .out = .07f, .toeOut = 10}) +
           Foot(Right, {.forward = -.07f, .out = .07f, .toeOut = 18}) + Weight({0, -.018f, 0}) +
           Torso({.bend = -2}) + Head({.bend = 2}) + Tail(-12, 22) +
           Arm(Both, {.forward = -8, .out = 13, .across = 8, .elbow = 28});
}

// The trunk, tail and arms repeat `Standing` number for number; change both together or clips that
// pass between them will twitch.
Posture Upright() {
    return Torso({.bend = -2}) + Head({.bend = 2}) + Tail(-12, 22) +
           Arm(Both, {.forward = -8, .out = 13, .across = 8, .elbow = 28});
}

// Takes the shin to be as long as the thigh. A drop of one thigh length gives acos(0.5), so 60 at
// the hip, 120 at the knee and -60 at the foot, which add up to a level sole. The clamp keeps
// `acos` in its domain when the drop is negative or too deep.
Posture Crouched(float drop) {
    const float thigh = humanoid::HipHeight - humanoid::KneeHeight;
    const float bend = Degrees(std::acos(Clamp(1 - drop / (2 * thigh), -1, 1)));
    return Weight({0, -drop, 0}) + Leg(Both, {.forward = bend, .knee = 2 * bend, .point = -bend});
}

Choreography Perform(Clip clip) {
    return {{humanoid::Bones(), humanoid::Heel, humanoid::Toe}, std::move(clip)};
}

}  // namespace poses
