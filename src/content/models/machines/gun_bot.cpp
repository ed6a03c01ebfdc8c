/*
 * Sculpts the gun bot, its wreck and the lens for its cannons. Every part is built where it sits
 * on the standing bot, in the same coordinates as the joints in `Rig`, so the intact bot needs no
 * moving of parts, just a mirrored copy of the right cannon and leg. The wreck reuses the parts
 * without a skeleton: each is first moved back by its joint or middle, then turned, then laid on
 * the ground.
 */
#include "content/models/machines/gun_bot.h"

#include "content/models/kit/model_builder.h"
#include "content/models/kit/paired_bones.h"

namespace {

using namespace livery;
using namespace facing;

constexpr Vec3 Shoulder{.52f, .98f, 0};
constexpr Vec3 Hip{.24f, .5f, 0};
constexpr Vec3 Neck{0, 1.12f, .02f};
// The barrel's height comes from the muzzle, .9, and not from the shoulder at .98, so shots leave
// along its axis.
constexpr float CannonHeight = models::GunBotMuzzle.y;

SkeletonPtr Rig() {
    Skeleton skeleton;
    AddBone(skeleton, bones::Hull, "", {0, .6f, 0});
    AddBone(skeleton, bones::Turret, bones::Hull, Neck);
    AddBone(skeleton, bones::RightCannon, bones::Hull, Shoulder);
    AddBone(skeleton, bones::RightHip, bones::Hull, Hip);
    return std::make_shared<const Skeleton>(skeleton);
}

void AddHull(ModelBuilder& m) {
    const Slices barrel{{.46f, .56f, .46f}, {.64f, .84f, .64f}, {.95f, .9f, .62f}, {1.12f, .62f, .46f}};
    m.Loft(barrel, Main).Chamfer(.07f);
    m.Box({.5f, .3f, .06f}, Second).Taper(.8f, 1).Chamfer(.02f).At(0, .84f, .33f);
    // The plate behind ends at z = .33 + .03 = .36; the strips sit .004 before it to stay visible.
    m.Panel({.3f, .035f}, Light).At(0, .74f, .364f).Row(2, {0, .07f, 0});
    m.Box({.42f, .4f, .2f}, Frame).Chamfer(.04f).At(0, .86f, -.38f);
    m.Cylinder(.05f, .2f, Trim, 5).Face(Up, Light).At(.13f, 1.08f, -.4f).Mirror();
    m.Box({.5f, .12f, .4f}, Frame).Chamfer(.03f).At(0, .46f, 0);
}

void AddTurret(ModelBuilder& m) {
    m.Box({.46f, .2f, .4f}, Main).Taper(.78f, .82f).Chamfer(.05f).On(0, 1.1f, .02f);
    m.Box({.38f, .08f, .05f}, Frame).At(0, 1.19f, .2f);
    m.Panel({.32f, .04f}, Light).At(0, 1.19f, .227f);
    m.Limb({.13f, 1.28f, -.08f}, {.17f, 1.5f, -.13f}, {.03f, .03f}, Trim, 3);
    m.Sphere(.035f, Light, 4).At(.17f, 1.52f, -.13f);
}

// The cannon lies along +z at its shoulder.
void AddCannon(ModelBuilder& m) {
    const Vec3 at{models::GunBotMuzzle.x, CannonHeight, 0};
    m.Sphere(.17f, Frame, 5).At(Shoulder);
    m.Box({.26f, .14f, .34f}, Second).Taper(.8f).Chamfer(.03f).At(Shoulder + Vec3(.04f, .13f, 0));
    // The barrel's pieces overlap along z: this one runs from -.17 to .41, the thin one from .4 to
    // .72.
    m.Cylinder(.12f, .58f, Main, 6).Band(0, Main).Pitch(90).At(at + Vec3(0, 0, .12f));
    m.Cylinder(.13f, .08f, Second, 6).Pitch(90).At(at + Vec3(0, 0, .32f));
    m.Cylinder(.06f, .32f, Frame, 6).Pitch(90).At(at + Vec3(0, 0, .56f));
    // Half its length is taken off, so the ring ends exactly at the muzzle, z = .74.
    m.Cylinder(.08f, .05f, Trim, 6).Pitch(90).At(at + Vec3(0, 0, models::GunBotMuzzle.z - .025f));
}

void AddLeg(ModelBuilder& m) {
    m.Box({.16f, .2f, .2f}, Frame).Chamfer(.03f).At(Hip.x, .38f, 0);
    // The slices already hold heights above the ground, hence the 0 for y. The shin reaches up to
    // .32 and the block above starts at .28, which leaves no gap.
    m.Loft({{.08f, .24f, .28f}, {.32f, .18f, .22f}}, Main).Chamfer(.04f).At(Hip.x, 0, 0);
    m.Box({.18f, .12f, .06f}, Second).Chamfer(.02f).At(Hip.x, .3f, .13f);
    m.Box({.28f, .1f, .42f}, Frame).Taper(.85f).Chamfer(.02f).On(Hip.x, 0, .05f);
    m.Wedge({.26f, .07f, .12f}, Second).On(Hip.x, .1f, .16f);
}

void SculptGunBot(ModelBuilder& m) {
    m.UseSkeleton(Rig());
    m.Shadow(1.4f, 1.2f);
    m.ShadeBelow(.3f);
    m.Bone(bones::Hull);
    AddHull(m);
    m.Bone(bones::Turret);
    AddTurret(m);
    m.Bone(bones::RightCannon);
    m.Group(AddCannon).Mirror();
    m.Bone(bones::RightHip);
    m.Group(AddLeg).Mirror();
}

// Toppled on its back with its turret knocked off, one cannon torn away, a leg in the air.
void SculptGunBotWreck(ModelBuilder& m) {
    m.Shadow(1.8f, 1.8f);
    // The hull spans .46 to 1.12 in height, so lowering it by .8 makes it turn about its middle.
    m.Group(AddHull).At(0, -.8f, 0).Pitch(-78).At(0, .54f, -.15f);
    m.Group(AddTurret).At(-Neck).Roll(70).Yaw(30).At(.75f, .2f, .55f);
    // Two separate groups in place of `Mirror`, so that each cannon can lie its own way.
    m.Group(AddCannon).At(-Shoulder).Roll(-20).At(-.55f, .5f, .05f);
    m.Group(AddCannon).At(-Shoulder).Yaw(-60).Roll(8).At(.7f, .22f, -.8f);
    // Shifted sideways but not down: the leg turns about its foot, and the second `At` says where
    // that foot ends up.
    m.Group(AddLeg).At(-Hip.x, 0, 0).Pitch(-100).At(.22f, .4f, .7f);
    m.Group(AddLeg).At(-Hip.x, 0, 0).Pitch(-60).Roll(-10).At(-.24f, .25f, .65f);
    m.Wedge({.22f, .06f, .3f}, Frame).On(-.9f, 0, -.4f);
    m.Box({.14f, .05f, .2f}, Second).On(1, 0, .1f);
}

// Slightly ahead of its origin, so that at the muzzle it does not share a plane with the end of
// the barrel's ring.
void SculptGunBotLens(ModelBuilder& m) { m.Disc(.05f, Glow(palette::Red), 6).At(0, 0, .003f); }

}  // namespace

ModelData models::GunBot(const Livery& skin) { return Liveried<SculptGunBot>(skin); }

ModelData models::GunBotWreck(const Livery& skin) { return Liveried<SculptGunBotWreck>(skin); }

ModelData models::GunBotLens() { return Built<SculptGunBotLens>(); }
