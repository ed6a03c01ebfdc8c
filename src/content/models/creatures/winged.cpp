/*
 * Turns a physique into the joints of the winged skeleton. Assemble works out each joint in the
 * model's space, not relative to its parent, and adds parents before their children; Bones hands
 * the result out as a shared, constant skeleton.
 */
#include "content/models/creatures/winged.h"

#include "content/models/kit/built_once.h"
#include "content/models/kit/paired_bones.h"

namespace winged {
namespace {

// A head's length, as a share of the whole; the tail has what is left behind the body.
constexpr float HeadShare = .12f;
// Shares of the body's width and length at which wings and legs join it.
constexpr float ShoulderOut = .12f, ShoulderAhead = .2f, HipOut = .1f, HipBack = -.25f;

Skeleton Assemble(const Physique& physique) {
    const float y = physique.bodyHeight, half = physique.bodyLength / 2, reach = physique.span / 2;
    const Vec3 neck{0, y + .1f * half, half};
    const Vec3 head = neck + Vec3(0, .45f, .9f) * physique.neckLength;
    // What is left after body, neck and head: 1.064 m for the eagle. If those three exceed the
    // length it turns negative, and the tail's tip lands ahead of its root.
    const float tail =
        physique.length - physique.bodyLength - physique.neckLength - HeadShare * physique.length;
    // The sideways shares count along half the span. ShoulderAhead counts along half the body, but
    // HipBack along all of it: .1 ahead and .25 behind for the eagle.
    const Vec3 shoulder{ShoulderOut * physique.span / 2, y + .15f * half, ShoulderAhead * half};
    const Vec3 hip{HipOut * physique.span / 2, y - .2f * half, HipBack * half * 2};

    Skeleton skeleton;
    AddBone(skeleton, bones::Body, "", {0, y, 0});
    AddBone(skeleton, bones::Neck, bones::Body, neck);
    AddBone(skeleton, bones::Head, bones::Neck, head);
    AddBone(skeleton, bones::Jaw, bones::Head, head + Vec3(0, -.12f, .1f) * physique.neckLength);
    AddBone(skeleton, bones::Tail, bones::Body, {0, y, -half});
    AddBone(skeleton, bones::TailTip, bones::Tail, {0, y, -half - tail / 2});
    AddBone(skeleton, bones::RightWing, bones::Body, shoulder);
    AddBone(skeleton, bones::RightWingTip, bones::RightWing,
            {Lerp(shoulder.x, reach, WristShare), shoulder.y, shoulder.z});
    AddBone(skeleton, bones::RightUpperLeg, bones::Body, hip);
    // The knee sits a little ahead of the hip and the foot, so the leg rests already bent
    // forwards.
    AddBone(skeleton, bones::RightLowerLeg, bones::RightUpperLeg, {hip.x, hip.y * .5f, hip.z + .15f * half});
    AddBone(skeleton, bones::RightFoot, bones::RightLowerLeg, {hip.x, .12f * hip.y, hip.z});
    return skeleton;
}

}  // namespace

SkeletonPtr Bones(const Physique& physique) {
    return BuiltOnce([](const Physique& each) { return std::make_shared<const Skeleton>(Assemble(each)); },
                     physique);
}

}  // namespace winged
