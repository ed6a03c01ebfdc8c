/*
 * Sculpts the droid and its wreck from the same three parts. The shells are built about the orb's
 * centre and lifted by `Centre`, whereas the blaster is built where it hangs, around `Mount`;
 * whoever places a part has to allow for that. The intact droid sets its skeleton first and names
 * a bone before the parts that follow it. The wreck has no skeleton and just scatters the parts.
 */
#include "content/models/machines/droid.h"

#include "content/models/kit/model_builder.h"
#include "content/models/kit/paired_bones.h"

namespace {

using namespace livery;
using namespace facing;
using models::DroidHover;
using models::DroidRadius;

constexpr Vec3 Centre{0, DroidHover, 0};
constexpr Vec3 Mount{.42f, DroidHover - .08f, 0};

SkeletonPtr Rig() {
    Skeleton skeleton;
    AddBone(skeleton, bones::Orb, "", Centre);
    AddBone(skeleton, bones::RightBlaster, bones::Orb, Mount);
    return std::make_shared<const Skeleton>(skeleton);
}

// The upper shell and its eye, about the orb's centre.
void AddShell(ModelBuilder& m) {
    m.Dome(DroidRadius, Main, 10).At(0, 0, 0);
    m.Cylinder(DroidRadius * 1.02f, .08f, Second, 10).At(0, 0, 0);
    m.Cylinder(.2f, .1f, Frame, 8).Pitch(90).At(0, .12f, DroidRadius - .06f);
    // The ring's front ends at `DroidRadius` - .01, so the eye lies just before it and the glint a
    // little further out; at equal depth they would flicker.
    m.Disc(.15f, Light, 8).At(0, .12f, DroidRadius + .002f);
    m.Disc(.05f, Glow(palette::White), 6).At(.04f, .16f, DroidRadius + .004f);
    m.Limb({0, DroidRadius - .04f, -.1f}, {0, DroidRadius + .22f, -.22f}, {.03f, .03f}, Trim, 3);
    m.Box({.1f, .16f, .2f}, Second).Taper(.5f, 1).At(0, DroidRadius - .02f, -.25f);
}

// The lower shell and its thruster.
void AddBelly(ModelBuilder& m) {
    m.Dome(DroidRadius * .96f, Frame, 10).Roll(180).At(0, -.04f, 0);
    // The taper narrows the top, which `Roll` then turns down: the nozzle's mouth is .16 * .75 =
    // .12 wide in radius, just enough to frame the glowing disc of .11.
    m.Cylinder(.16f, .14f, Trim, 8).Taper(.75f).Roll(180).At(0, -DroidRadius, 0);
    m.Disc(.11f, Light, 8).Pitch(90).At(0, -DroidRadius - .075f, 0);
}

void AddBlaster(ModelBuilder& m) {
    m.Box({.12f, .16f, .2f}, Second).Chamfer(.03f).At(Mount - Vec3(.02f, 0, 0));
    m.Cylinder(.07f, .36f, Main, 6).Pitch(90).At(Mount + Vec3(.1f, 0, .24f));
    m.Cylinder(.085f, .05f, Trim, 6).Pitch(90).At(Mount + Vec3(.1f, 0, .06f));
    // Placed from the muzzle constant, so the visible barrel follows when that moves.
    m.Cylinder(.035f, .12f, Frame, 5).Pitch(90).At(models::DroidMuzzle - Vec3(0, 0, .04f));
}

void SculptDroid(ModelBuilder& m) {
    m.UseSkeleton(Rig());
    m.Shadow(1, 1);
    m.Bone(bones::Orb);
    m.Group(AddShell).At(Centre);
    m.Group(AddBelly).At(Centre);
    m.Bone(bones::RightBlaster);
    m.Group(AddBlaster).Mirror();
}

// Cracked in two on the ground, its eye dark, a blaster snapped off.
void SculptDroidWreck(ModelBuilder& m) {
    m.Shadow(1.4f, 1.4f);
    m.Group(AddBelly).Pitch(25).At(0, DroidRadius * .9f, 0);
    m.Group(AddShell).Pitch(-110).Roll(20).At(.35f, .45f, -.55f);
    // `At(-Mount)` brings the gun to the origin first, so that it turns about its own mount and
    // not about the droid's feet.
    m.Group(AddBlaster).At(-Mount).Yaw(70).Roll(90).At(-.6f, .1f, .3f);
    m.Wedge({.16f, .05f, .22f}, Second).On(.7f, 0, .5f).Yaw(40);
}

}  // namespace

ModelData models::Droid(const Livery& skin) { return Liveried<SculptDroid>(skin); }

ModelData models::DroidWreck(const Livery& skin) { return Liveried<SculptDroidWreck>(skin); }
