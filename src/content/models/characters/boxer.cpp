/*
 * Models a heavyweight boxing robot with a head guard, trunks and large gloves, on the humanoid
 * skeleton. `SculptBoxer` creates the bones from `Heavyweight`, and the part functions select a
 * joint with `m.Bone` before adding the shapes that move with it. Head and torso are placed by
 * fixed heights, arms and legs from their joints. One arm and one leg are modelled, and `Mirror`
 * makes the other side.
 */
#include "content/models/characters/boxer.h"

#include "content/models/characters/humanoid.h"
#include "content/models/kit/model_builder.h"

namespace {

using namespace livery;
using namespace facing;

// Heavy in the shoulders and short in the neck, like a heavyweight in his guard.
constexpr humanoid::Physique Heavyweight{
    .hipWidth = .3f, .shoulderWidth = .74f, .shoulderHeight = 1.52f, .neckHeight = 1.56f, .armLength = .6f};

void AddHead(ModelBuilder& m) {
    const Slices skull{{1.56f, .2f, .22f, .02f}, {1.7f, .27f, .28f}, {1.86f, .22f, .24f, -.02f}};
    const Slices guard{{1.62f, .31f, .32f, -.01f}, {1.78f, .33f, .33f}, {1.92f, .25f, .26f, -.02f}};
    const Outline visor = Symmetric({{0, -.03f}, {.12f, -.01f}, {.14f, .04f}, {0, .03f}});
    m.Bone(bones::Head);
    m.Loft(skull, Frame).Chamfer(.04f);
    // The padding is wider than the skull beneath it, and is set back a little to leave the face
    // free.
    m.Loft(guard, Second).Chamfer(.05f).At(0, 0, -.025f);
    m.Box({.2f, .13f, .08f}, Trim).Taper(1.3f, 1).At(0, 1.62f, .15f);
    m.Extrude(visor, .05f, Frame).At(0, 1.73f, .135f);
    // The frame's front is at .135 + .025 = .16, so the light lies just before it; at .85 of the
    // size it leaves a dark rim.
    m.Decal(visor, Light).Scale(.85f).At(0, 1.73f, .162f);
    m.Cylinder(.06f, .05f, Main, 6).Roll(90).At(.17f, 1.72f, 0).Mirror();
}

void AddTorso(ModelBuilder& m) {
    const Slices chest{
        {1.16f, .4f, .28f}, {1.36f, .62f, .38f, .02f}, {1.54f, .7f, .36f}, {1.64f, .42f, .26f}};
    m.Bone(bones::Chest);
    m.Loft(chest, Main).Chamfer(.07f);
    m.Box({.22f, .16f, .06f}, Frame).Taper(1.2f, 1).At(.13f, 1.42f, .17f).Mirror();
    m.Panel({.3f, .04f}, Light).At(0, 1.3f, .19f);
    m.Box({.2f, .26f, .08f}, Second).Inlay(Back, .03f, Light).At(0, 1.42f, -.2f);

    m.Bone(bones::Spine);
    // Runs from .96 to 1.16, just filling the space between the trunks and the chest. The belt
    // covers the lower joint.
    m.Cylinder(.13f, .2f, Frame, 6).At(0, 1.06f, 0);

    m.Bone(bones::Hips);
    // Trunks with a silver belt.
    m.Loft({{.74f, .4f, .3f}, {.96f, .38f, .28f}}, Second).Chamfer(.04f);
    m.Box({.42f, .07f, .3f}, Trim).Chamfer(.02f).At(0, .98f, 0);
    m.Panel({.1f, .05f}, Light).At(0, .98f, .152f);
}

void AddGlove(ModelBuilder& m, Vec3 wrist) {
    const Slices glove{{-.02f, .16f, .15f}, {.06f, .2f, .2f}, {.18f, .19f, .2f}, {.24f, .12f, .14f}};
    // The slices are listed from the wrist upwards, and the half turn hangs them below it.
    m.Loft(glove, Second, 6).Chamfer(.04f).Roll(180).At(wrist);
    // The thumb: on the right hand, negative x is the side towards the body.
    m.Box({.07f, .1f, .09f}, Second).Chamfer(.02f).At(wrist).At(-.1f, -.08f, .04f);
    m.Cylinder(.085f, .06f, Trim, 6).At(wrist).At(0, .01f, 0);
}

void AddArm(ModelBuilder& m) {
    const Vec3 shoulder = m.Bone(bones::RightUpperArm);
    m.Sphere(.14f, Frame, 6).At(shoulder);
    m.Loft({{.0f, .2f, .2f}, {.14f, .24f, .2f}}, Main).Chamfer(.05f).Roll(-12).At(shoulder).At(.02f, .02f, 0);
    m.Limb({0, -.04f, 0}, {0, -.28f, 0}, {.1f, .11f}, Frame).At(shoulder);

    const Vec3 elbow = m.Bone(bones::RightLowerArm);
    m.Loft({{-.26f, .12f, .13f}, {-.05f, .16f, .16f}, {.02f, .13f, .14f}}, Main).Chamfer(.04f).At(elbow);

    // `Bone` is called before `AddGlove` runs, so the glove belongs to the hand and not to the
    // forearm.
    AddGlove(m, m.Bone(bones::RightHand));
}

void AddLeg(ModelBuilder& m) {
    const Vec3 hip = m.Bone(bones::RightUpperLeg);
    m.Box({.16f, .3f, .18f}, Main).Taper(1.2f).Chamfer(.04f).At(hip).At(0, -.16f, 0);
    // Reaches up to -.26, inside the thigh that ends at -.31, so the two stay joined.
    m.Box({.1f, .2f, .11f}, Frame).At(hip).At(0, -.36f, 0);

    const Vec3 knee = m.Bone(bones::RightLowerLeg);
    m.Sphere(.08f, Trim, 6).At(knee).At(0, 0, .06f);
    m.Loft({{-.4f, .15f, .16f}, {-.1f, .18f, .19f}, {0, .14f, .16f}}, Main).Chamfer(.04f).At(knee);

    const Vec3 ankle = m.Bone(bones::RightFoot);
    // Only the ankle's x is used. The boot stands at height 0, so a change in leg length cannot
    // lift it off the ground.
    m.Box({.18f, .14f, .28f}, Second).Taper(.85f).Chamfer(.03f).On(ankle.x, 0, .04f);
    // Is .01 wider and longer than the boot, so the sole shows as a thin rim.
    m.Box({.19f, .03f, .29f}, Frame).On(ankle.x, 0, .04f);
}

void SculptBoxer(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Heavyweight));
    m.Shadow(1.1f, 1);
    AddHead(m);
    AddTorso(m);
    m.Group(AddArm).Mirror();
    m.Group(AddLeg).Mirror();
}

}  // namespace

ModelData models::Boxer(const Livery& skin) { return Liveried<SculptBoxer>(skin); }
