/*
 * Turns a physique into the joints of a standing figure. Bones passes the physique through
 * BuiltOnce to Assemble, which places each joint in the model's space, parents before children.
 */
#include "content/models/characters/humanoid.h"

#include "content/models/kit/built_once.h"
#include "content/models/kit/paired_bones.h"

namespace humanoid {
namespace {

constexpr float WaistHeight = 1.05f;

Skeleton Assemble(const Physique& physique) {
    const Vec3 shoulder{physique.shoulderWidth / 2, physique.shoulderHeight, 0};
    const Vec3 wrist = shoulder - axis::Up * physique.armLength;
    const float legX = physique.hipWidth / 2;

    Skeleton skeleton;
    AddBone(skeleton, bones::Hips, "", {0, HipHeight, 0});
    AddBone(skeleton, bones::Tail, bones::Hips, {0, HipHeight + .04f, -.11f});
    AddBone(skeleton, bones::Spine, bones::Hips, {0, WaistHeight, 0});
    // The chest's joint rises with the shoulders: for the default 1.44 it is 1.05 + .35 * .39,
    // about 1.19. Parts placed from it move too.
    AddBone(skeleton, bones::Chest, bones::Spine, {0, Lerp(WaistHeight, shoulder.y, .35f), 0});
    AddBone(skeleton, bones::Head, bones::Chest, {0, physique.neckHeight, 0});
    AddBone(skeleton, bones::RightUpperArm, bones::Chest, shoulder);
    // The elbow is halfway down a straight arm, so upper arm and forearm are equally long.
    AddBone(skeleton, bones::RightLowerArm, bones::RightUpperArm, (shoulder + wrist) / 2.f);
    AddBone(skeleton, bones::RightHand, bones::RightLowerArm, wrist);
    AddBone(skeleton, bones::RightUpperLeg, bones::Hips, {legX, HipHeight, 0});
    AddBone(skeleton, bones::RightLowerLeg, bones::RightUpperLeg, {legX, KneeHeight, 0});
    AddBone(skeleton, bones::RightFoot, bones::RightLowerLeg, {legX, AnkleHeight, 0});
    return skeleton;
}

}  // namespace

SkeletonPtr Bones(const Physique& physique) {
    return BuiltOnce([](const Physique& each) { return std::make_shared<const Skeleton>(Assemble(each)); },
                     physique);
}

}  // namespace humanoid
