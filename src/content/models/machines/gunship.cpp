/*
 * Sculpts the gunship about its middle, with z running from tail to nose. Wings and rotors are
 * built for the right side and mirrored; the rotors have bones of their own, while the ducts
 * around them stay with the airframe. The wreck takes the same parts without mirroring them, which
 * is how it loses the left rotor. Its front parts share one final tilt, and the tail gets a
 * different one.
 */
#include "content/models/machines/gunship.h"

#include "content/models/kit/model_builder.h"
#include "content/models/kit/paired_bones.h"

namespace {

using namespace livery;
using namespace facing;

constexpr Vec3 RotorHub{1.55f, .12f, -.15f};
constexpr Vec3 Chin{0, -.42f, 1.2f};
constexpr float DuctRadius = .62f;
// Mixed from the palette and not from the livery, so the canopy looks the same in any skin.
constexpr Color Canopy = Lerp(palette::Ink, palette::Red, .35f);

SkeletonPtr Rig() {
    Skeleton skeleton;
    AddBone(skeleton, bones::Airframe, "", {});
    AddBone(skeleton, bones::RightRotor, bones::Airframe, RotorHub);
    AddBone(skeleton, bones::ChinGun, bones::Airframe, Chin);
    return std::make_shared<const Skeleton>(skeleton);
}

void AddFuselage(ModelBuilder& m) {
    const Slices body{{-1.15f, .5f, .5f, .08f},
                      {-.45f, .95f, .9f},
                      {.55f, 1, .86f, -.04f},
                      {1.35f, .7f, .6f, -.14f},
                      {1.85f, .26f, .28f, -.22f}};
    const Slices canopy{{-.1f, .6f, .3f}, {.6f, .62f, .34f}, {1.15f, .34f, .12f, -.1f}};
    // Bands 2 and 3 are the nose, from z = .55 forwards. `Face` goes over the bands, so the belly
    // is `Frame` there as well.
    m.Hull(body, Main).Band(2, Second).Band(3, Second).Chamfer(.1f).Face(Down, Frame);
    m.Hull(canopy, Canopy).Chamfer(.06f).At(0, .5f, 0);
    // The hull is at most 1 wide, so .51 puts the strip just outside its side.
    m.Panel({.3f, .06f}, Light).Yaw(90).At(.51f, .05f, .2f).Mirror();
    m.Disc(.22f, Light, 8).Yaw(180).At(0, .1f, -1.17f);
}

void AddTail(ModelBuilder& m) {
    const Slices boom{{-2.7f, .14f, .16f, .22f}, {-1.05f, .32f, .32f, .1f}};
    const Outline fin{{-2.75f, .2f}, {-2.95f, 1}, {-2.6f, 1}, {-2.3f, .3f}};
    m.Hull(boom, Main);
    m.Profile(fin, .06f, Second);
    m.Box({1.1f, .05f, .3f}, Frame).Taper(.6f, 1).Chamfer(.02f).At(0, .25f, -2.5f);
}

void AddWing(ModelBuilder& m) {
    m.Box({1.05f, .08f, .5f}, Frame).Taper(1, .7f).At(RotorHub.x / 2 + .1f, .05f, -.15f);
    // Faces are picked before placing: `Up` is the end that `Pitch` then turns to the front.
    m.Cylinder(.09f, .7f, Main, 6).Face(Up, Second).Pitch(90).At(.8f, -.1f, 0);
    m.Cylinder(.1f, .05f, Light, 6).Pitch(90).At(.8f, -.1f, .36f);
    // Radius and height, around the ring. The first point comes again at the end to give the duct
    // its inner wall.
    const Outline duct{{DuctRadius - .08f, .13f},
                       {DuctRadius + .04f, .11f},
                       {DuctRadius + .06f, -.1f},
                       {DuctRadius - .06f, -.12f},
                       {DuctRadius - .08f, .13f}};
    m.Lathe(duct, Main, 12).Band(0, Second).At(RotorHub);
    m.Box({.09f, .07f, DuctRadius * 2}, Frame).At(RotorHub - Vec3(0, .03f, 0));
}

void AddRotor(ModelBuilder& m) {
    m.Cylinder(.09f, .12f, Trim, 6).At(RotorHub);
    // Each blade is set out from the axis, copied around it and then moved to the hub; moving it
    // first would swing the copies around the craft's middle.
    m.Box({.12f, .02f, .5f}, Trim).Pitch(8).At(0, 0, .3f).Around(3).At(RotorHub);
}

void AddChinGun(ModelBuilder& m) {
    m.Sphere(.17f, Frame, 6).At(Chin);
    // Centred at 1.65 and .6 long, the barrels end at the muzzle's z, 1.95.
    m.Cylinder(.035f, .6f, Trim, 5).Pitch(90).At(.06f, models::GunshipMuzzle.y, 1.65f).Mirror();
}

void SculptGunship(ModelBuilder& m) {
    m.UseSkeleton(Rig());
    m.Shadow(3.2f, 4);
    m.Bone(bones::Airframe);
    AddFuselage(m);
    AddTail(m);
    m.Group(AddWing).Mirror();
    m.Bone(bones::RightRotor);
    m.Group(AddRotor).Mirror();
    m.Bone(bones::ChinGun);
    AddChinGun(m);
}

// Broken behind the cabin, its tail hanging off, the left rotor and duct torn away.
void SculptGunshipWreck(ModelBuilder& m) {
    m.Shadow(3.5f, 4.5f);
    m.Group(AddFuselage).Roll(22).Pitch(10);
    // The boom starts at z = -1.05. That point is brought to the origin, so the tail hinges where
    // it broke.
    m.Group(AddTail).At(0, 0, 1.05f).Pitch(-28).Yaw(25).At(-.2f, -.3f, -1.05f);
    m.Group(AddWing).Roll(22).Pitch(10);
    // Tipped about its own hub first, then given the cabin's `Roll(22).Pitch(10)`, which must
    // match in all four front parts or they come apart.
    m.Group(AddRotor).At(-RotorHub).Pitch(35).At(RotorHub).Roll(22).Pitch(10);
    m.Group(AddChinGun).At(-Chin).Pitch(40).At(Chin).Roll(22).Pitch(10);
    m.Box({.5f, .07f, .4f}, Frame).Roll(-40).At(-.75f, -.15f, -.05f);
}

}  // namespace

ModelData models::Gunship(const Livery& skin) { return Liveried<SculptGunship>(skin); }

ModelData models::GunshipWreck(const Livery& skin) { return Liveried<SculptGunshipWreck>(skin); }
