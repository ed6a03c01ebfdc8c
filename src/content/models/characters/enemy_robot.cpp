#include "content/models/characters/enemy_robot.h"

#include "content/models/characters/humanoid.h"
#include "content/models/kit/model_builder.h"

namespace {

using namespace livery;
using namespace facing;

// The head sits below the tops of the shoulders, and the claws hang to the knees.
constexpr humanoid::Physique Hulking{
    .hipWidth = .34f, .shoulderWidth = .94f, .shoulderHeight = 1.6f, .neckHeight = 1.55f, .armLength = .78f};

void AddHead(ModelBuilder& m) {
    m.Bone(bones::Head);
    m.Loft({{1.53f, .22f, .24f, .22f}, {1.68f, .3f, .3f, .21f}, {1.78f, .2f, .22f, .17f}}, Main)
        .Chamfer(.04f);
    m.Extrude(Symmetric({{0, -.05f}, {.12f, -.01f}, {.14f, .06f}, {0, .025f}}), .06f, Frame)
        .At(0, 1.66f, .34f);
    m.Decal(Symmetric({{0, -.032f}, {.105f, .002f}, {.118f, .038f}, {0, .006f}}), Light).At(0, 1.66f, .373f);
    m.Box({.2f, .08f, .14f}, Second).Taper(1.25f).At(0, 1.54f, .31f);
    m.Cone(.018f, .06f, Trim, 3).At(0, 1.6f, .375f).Row(2, {.16f, 0, 0});
}

void AddTorso(ModelBuilder& m) {
    m.Bone(bones::Chest);
    m.Loft({{1.2f, .34f, .26f},
            {1.45f, .72f, .5f, .02f},
            {1.66f, .76f, .46f, -.04f},
            {1.82f, .44f, .26f, -.08f}},
           Main)
        .Chamfer(.08f);
    m.Box({.26f, .17f, .06f}, Frame).Taper(1.4f, 1).Pitch(29).At(0, 1.34f, .2f);
    m.Panel({.21f, .025f}, Light).At(0, 0, .033f).Row(3, {0, .05f, 0}).Pitch(29).At(0, 1.34f, .2f);
    m.Limb({.15f, 1.45f, -.26f}, {.2f, 1.98f, -.33f}, {.13f, .13f}, Frame, 6).Face(Up, Light).Mirror();
    m.Box({.16f, .3f, .1f}, Second).Inlay(Back, .04f, Light).At(0, 1.52f, -.26f);

    m.Bone(bones::Spine);
    m.Cylinder(.11f, .26f, Frame, 6).At(0, 1.14f, 0);

    m.Bone(bones::Hips);
    m.Box({.2f, .2f, .2f}, Main).Taper(2, 1.4f).At(0, .96f, 0);
    m.Extrude(Symmetric({{0, -.16f}, {.09f, .07f}}), .04f, Second).At(0, .97f, .14f);
}

void AddArm(ModelBuilder& m) {
    const Vec3 shoulder = m.Bone(bones::RightUpperArm);
    m.Group([&] {
         m.Loft({{-.1f, .32f, .38f}, {.08f, .34f, .4f}, {.18f, .2f, .26f}}, Second).Chamfer(.07f);
         m.Cone(.045f, .2f, Trim, 4).On(0, .17f, 0).Row(2, {0, 0, .14f});
     })
        .Roll(-24)
        .At(shoulder)
        .At(.03f, .04f, 0);
    m.Box({.12f, .36f, .13f}, Frame).At(shoulder).At(0, -.22f, 0);

    const Vec3 elbow = m.Bone(bones::RightLowerArm);
    m.Loft({{-.39f, .25f, .27f}, {-.3f, .26f, .28f}, {.04f, .16f, .18f}}, Main)
        .Band(0, Second)
        .Chamfer(.05f)
        .At(elbow);
    m.Limb({0, -.06f, -.05f}, {0, .1f, -.24f}, {.07f, .09f}, Trim).Taper(0).At(elbow);

    const Vec3 wrist = m.Bone(bones::RightHand);
    m.Box({.15f, .1f, .19f}, Frame).At(wrist).At(0, -.04f, 0);
    m.Extrude({{.03f, -.05f}, {.11f, -.04f}, {.11f, -.16f}, {.01f, -.27f}, {.05f, -.15f}}, .05f, Trim)
        .Around(3)
        .At(wrist);
}

void AddLeg(ModelBuilder& m) {
    const Vec3 hip = m.Bone(bones::RightUpperLeg);
    m.Box({.12f, .42f, .14f}, Frame).Taper(1.4f).At(hip).At(0, -.2f, 0);
    m.Box({.17f, .22f, .2f}, Main).Taper(1.2f).At(hip).At(.01f, -.13f, 0);

    const Vec3 knee = m.Bone(bones::RightLowerLeg);
    m.Loft({{-.41f, .25f, .27f}, {.01f, .16f, .18f}}, Main).Chamfer(.05f).At(knee);
    m.Limb({0, -.06f, .05f}, {0, .1f, .21f}, {.15f, .17f}, Second).Taper(0).At(knee);

    const Vec3 ankle = m.Bone(bones::RightFoot);
    m.Box({.24f, .13f, .24f}, Frame).Taper(.8f).On(ankle.x, 0, .01f);
    m.Wedge({.09f, .1f, .13f}, Second).On(ankle.x, 0, .165f).Row(2, {.13f, 0, 0});
}

void SculptEnemyRobot(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Hulking));
    m.Shadow(1.3f, 1);
    AddHead(m);
    AddTorso(m);
    m.Group([&] { AddArm(m); }).Mirror();
    m.Group([&] { AddLeg(m); }).Mirror();
}

}  // namespace

ModelData models::EnemyRobot(const Livery& skin) {
    ModelData robot = Built<SculptEnemyRobot>();
    robot.material = skin.MakeMaterial();
    return robot;
}
