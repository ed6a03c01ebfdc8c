/*
 * Turns the words of a four-legged pose into bone turns, shifts and paw placements. Legs are
 * written once, with the names of the right side's bones, and `poses::OnSide` takes them to the
 * side asked for.
 */
#include "content/clips/quadruped/poses.h"

namespace quadruped_poses {
namespace {

namespace bones = quadruped::bones;

// The bone's own roll runs against `tilt`, hence the minus.
Posture Trunk(const char* bone, TrunkAngles angles) {
    return Posture::Turn(bone, {angles.bend, angles.twist, -angles.tilt});
}

const char* LowerLeg(Pair pair) {
    return pair == Front ? bones::RightFrontLowerLeg : bones::RightHindLowerLeg;
}
const char* Foot(Pair pair) { return pair == Front ? bones::RightFrontFoot : bones::RightHindFoot; }

// The two lower joints fold opposite ways in front and behind.
float FoldSign(Pair pair) { return pair == Front ? -1 : 1; }

}  // namespace

const char* UpperLeg(Pair pair) {
    return pair == Front ? bones::RightFrontUpperLeg : bones::RightHindUpperLeg;
}
const char* PawBone(Pair pair) { return pair == Front ? bones::RightFrontPaw : bones::RightHindPaw; }

Posture Weight(Vec3 offset) { return Posture::Shift(bones::Hips, offset); }
Posture Hips(TrunkAngles angles) { return Trunk(bones::Hips, angles); }
// Shared between two bones, so a bend of 9 turns the spine and the chest by 4.5 each.
Posture Back(TrunkAngles angles) { return (Trunk(bones::Spine, angles) + Trunk(bones::Chest, angles)) * .5f; }
Posture Neck(TrunkAngles angles) { return Trunk(bones::Neck, angles); }
Posture Head(TrunkAngles angles) { return Trunk(bones::Head, angles); }
Posture Jaw(float open) { return Posture::Turn(bones::Jaw, {open, 0, 0}); }
Posture Tail(float lift, float toRight) {
    return Posture::Turn(bones::Tail, {lift, toRight, 0}) +
           Posture::Turn(bones::TailTip, {lift / 2, toRight, 0});
}

// The foot turns back by what the lower leg folds, so it keeps its slant: a front fold of 60 gives
// -60, then +60.
Posture Leg(Pair pair, Side side, float forward, float fold) {
    const float sign = FoldSign(pair);
    return poses::OnSide(side, Posture::Turn(UpperLeg(pair), {-forward, 0, 0}) +
                                   Posture::Turn(LowerLeg(pair), {sign * fold, 0, 0}) +
                                   Posture::Turn(Foot(pair), {-sign * fold, 0, 0}));
}

// The upper leg only leans towards the spot, 7 degrees for .1 m; the placement does the rest.
Posture Paw(Pair pair, Side side, PawSpot spot) {
    const Posture::Foothold hold{Vec3(spot.out, spot.up, spot.forward), {spot.curl, 0, 0}};
    return poses::OnSide(side, Posture::Turn(UpperLeg(pair), {-spot.forward * SwingPerMetre, 0, 0}) +
                                   Posture::Place(PawBone(pair), hold));
}

// Places the paw without swinging the leg, so that a caller such as `Stepping` can add its own
// swing with `Leg`.
Posture Planted(Pair pair, Side side) { return poses::OnSide(side, Posture::Place(PawBone(pair), {})); }

Posture Square() { return Paw(Front, Both, {}) + Paw(Hind, Both, {}); }

Choreography Perform(Clip clip, const quadruped::Physique& physique) {
    return {{quadruped::Bones(physique), quadruped::Heel, quadruped::Toe}, std::move(clip)};
}

}  // namespace quadruped_poses
