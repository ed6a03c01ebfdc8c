/*
 * Turns named angles into bone rotations, so that clips can be written without knowing any bone's
 * axes or signs. Each word gives a Posture to add to others, and Perform ties the result to the
 * winged skeleton.
 */
#include "content/clips/winged/poses.h"

namespace winged_poses {
namespace {

namespace bones = winged::bones;

Posture Trunk(const char* bone, TrunkAngles angles) {
    return Posture::Turn(bone, {angles.bend, angles.twist, -angles.tilt});
}

}  // namespace

Posture Rise(Vec3 offset) { return Posture::Shift(bones::Body, offset); }
Posture Body(TrunkAngles angles) { return Trunk(bones::Body, angles); }
Posture Neck(TrunkAngles angles) { return Trunk(bones::Neck, angles); }
Posture Head(TrunkAngles angles) { return Trunk(bones::Head, angles); }
Posture Jaw(float open) { return Posture::Turn(bones::Jaw, {open, 0, 0}); }
Posture Tail(float lift, float toRight) {
    return Posture::Turn(bones::Tail, {lift, toRight, 0}) + Posture::Turn(bones::TailTip, {lift, toRight, 0});
}

Posture Wing(Side side, WingAngles angles) {
    // Written for the right wing, with OnSide applying it to the side asked for. Raise and fold
    // turn about the same axis with opposite signs.
    return poses::OnSide(side, Posture::Turn(bones::RightWing, {angles.pitch, angles.sweep, angles.raise}) +
                                   Posture::Turn(bones::RightWingTip, {0, angles.tipSweep, -angles.fold}));
}

Posture Legs(float forward, float knee) {
    // The foot takes back half the knee's bend: Tucked gives 40, 70 and -35 down the leg.
    return poses::OnSide(Both, Posture::Turn(bones::RightUpperLeg, {-forward, 0, 0}) +
                                   Posture::Turn(bones::RightLowerLeg, {knee, 0, 0}) +
                                   Posture::Turn(bones::RightFoot, {-knee / 2, 0, 0}));
}

Posture Tucked() { return Legs(-40, 70); }

Choreography Perform(Clip clip) { return {{winged::Bones()}, std::move(clip)}; }

}  // namespace winged_poses
