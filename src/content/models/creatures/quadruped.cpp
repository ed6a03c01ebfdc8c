/*
 * Turns a few body measurements into a four-legged skeleton at rest. `Bones` is the way in: it has
 * `Assemble` lay the spine, neck, head and tail along the middle, and then the two leg functions
 * hang the legs on the chest and hips. Joints are given in the model's space, not from their
 * parents.
 */
#include "content/models/creatures/quadruped.h"

#include "content/models/kit/built_once.h"
#include "content/models/kit/paired_bones.h"

namespace quadruped {
namespace {

// Shares of a leg's height at which its joints stand, and how far each sits ahead of the top one.
constexpr float ElbowShare = .58f, WristShare = .2f;
constexpr float ElbowBack = -.05f, WristBack = -.01f, FrontPawBack = -.03f;
constexpr float StifleShare = .62f, HockShare = .28f;
constexpr float StifleAhead = .07f, HockBack = -.07f, HindPawBack = -.04f;

void AddFrontLeg(Skeleton& skeleton, const Physique& physique) {
    const float x = physique.shoulderWidth / 2, z = physique.length / 2, h = physique.shoulderHeight;
    AddBone(skeleton, bones::RightFrontUpperLeg, bones::Chest, {x, h, z});
    AddBone(skeleton, bones::RightFrontLowerLeg, bones::RightFrontUpperLeg,
            {x, h * ElbowShare, z + ElbowBack});
    AddBone(skeleton, bones::RightFrontFoot, bones::RightFrontLowerLeg, {x, h * WristShare, z + WristBack});
    AddBone(skeleton, bones::RightFrontPaw, bones::RightFrontFoot, FrontPawRest(physique));
}

void AddHindLeg(Skeleton& skeleton, const Physique& physique) {
    const float x = physique.hipWidth / 2, z = -physique.length / 2, h = physique.hipHeight;
    AddBone(skeleton, bones::RightHindUpperLeg, bones::Hips, {x, h, z});
    AddBone(skeleton, bones::RightHindLowerLeg, bones::RightHindUpperLeg,
            {x, h * StifleShare, z + StifleAhead});
    AddBone(skeleton, bones::RightHindFoot, bones::RightHindLowerLeg, {x, h * HockShare, z + HockBack});
    AddBone(skeleton, bones::RightHindPaw, bones::RightHindFoot, HindPawRest(physique));
}

Skeleton Assemble(const Physique& physique) {
    const float back = physique.length / 2, hip = physique.hipHeight, withers = physique.shoulderHeight;
    const Vec3 neck{0, withers + .04f, back + .04f};
    // The step is nearly of length one, so `neckLength` is very nearly the true distance, climbing
    // forwards at about 46 degrees.
    const Vec3 head = neck + Vec3(0, .72f, .7f) * physique.neckLength;

    Skeleton skeleton;
    AddBone(skeleton, bones::Hips, "", {0, hip + .02f, -back});
    AddBone(skeleton, bones::Tail, bones::Hips, {0, hip + .06f, -back - .08f});
    // This joint is the middle of the tail, not its end: a tail of .4 puts it .2 behind the root,
    // and the model draws the rest.
    AddBone(skeleton, bones::TailTip, bones::Tail, {0, hip + .06f, -back - .08f - physique.tailLength / 2});
    AddBone(skeleton, bones::Spine, bones::Hips, {0, Lerp(hip, withers, .4f) + .03f, -back * .25f});
    AddBone(skeleton, bones::Chest, bones::Spine, {0, withers + .02f, back * .45f});
    AddBone(skeleton, bones::Neck, bones::Chest, neck);
    AddBone(skeleton, bones::Head, bones::Neck, head);
    AddBone(skeleton, bones::Jaw, bones::Head, head + Vec3(0, -.05f, .04f));
    AddFrontLeg(skeleton, physique);
    AddHindLeg(skeleton, physique);
    return skeleton;
}

}  // namespace

// The skeleton takes its paw from here too, so the answer always agrees with the bone.
Vec3 FrontPawRest(const Physique& physique) {
    return {physique.shoulderWidth / 2, PawHeight, physique.length / 2 + FrontPawBack};
}

Vec3 HindPawRest(const Physique& physique) {
    return {physique.hipWidth / 2, PawHeight, -physique.length / 2 + HindPawBack};
}

SkeletonPtr Bones(const Physique& physique) {
    // The lambda captures nothing and gets the physique as its argument, so the skeleton depends
    // on that alone. It is const because its holders share it.
    return BuiltOnce([](const Physique& each) { return std::make_shared<const Skeleton>(Assemble(each)); },
                     physique);
}

}  // namespace quadruped
