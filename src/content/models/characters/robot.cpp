#include "content/models/characters/robot.h"

#include "content/models/characters/humanoid.h"
#include "content/models/kit/model_builder.h"

namespace {

using namespace livery;
using namespace facing;

constexpr humanoid::Physique Heroic{
    .hipWidth = .26f, .shoulderWidth = .66f, .shoulderHeight = 1.48f, .neckHeight = 1.58f, .armLength = .56f};

void AddFace(ModelBuilder& m) {
    const Outline visor = Symmetric({{0, -.045f}, {.11f, -.04f}, {.155f, .015f}, {.15f, .07f}, {0, .035f}});
    m.Extrude(visor, .07f, palette::Ink).At(0, 1.765f, .135f);
    m.Decal({{.03f, -.022f}, {.1f, -.02f}, {.128f, .016f}, {.126f, .044f}, {.036f, .018f}}, Light)
        .At(0, 1.765f, .172f)
        .Mirror();
    const Outline brow = Symmetric({{0, .0f}, {.035f, .04f}, {.16f, .068f}, {.12f, .1f}, {0, .105f}});
    m.Extrude(brow, .1f, Second).At(0, 1.765f, .13f);
    m.Hull({{.12f, .21f, .11f, 1.68f}, {.2f, .12f, .085f, 1.683f}, {.29f, .065f, .05f, 1.685f}}, Main)
        .Chamfer(.02f);
    m.Box({.055f, .04f, .04f}, palette::Ink).Taper(1.3f).At(0, 1.703f, .285f);
    m.Hull({{.06f, .17f, .05f, 1.62f}, {.23f, .06f, .025f, 1.638f}}, Frame);
}

void AddHead(ModelBuilder& m) {
    m.Bone(bones::Head);
    m.Cylinder(.07f, .12f, Frame, 6).At(0, 1.6f, 0);
    m.Loft({{1.615f, .22f, .2f, .01f}, {1.7f, .34f, .3f}, {1.83f, .33f, .3f}, {1.9f, .22f, .21f}}, Main)
        .Chamfer(.055f);
    AddFace(m);
    m.Profile({{.17f, 1.85f},
               {.1f, 1.925f},
               {-.08f, 1.945f},
               {-.23f, 1.9f},
               {-.16f, 1.86f},
               {-.21f, 1.78f},
               {-.12f, 1.72f}},
              .05f, Trim);
    m.Group([&] {
         m.Box({.15f, .24f, .09f}, Second)
             .Taper(0)
             .Lean({0, 0, .01f})
             .Inlay(Front, .022f, Trim)
             .Roll(-17)
             .At(.135f, 1.96f, -.01f);
         m.Limb({.13f, 1.7f, .06f}, {.27f, 1.66f, -.07f}, {.13f, .1f}, Main).Taper(0);
         m.Cylinder(.05f, .04f, Second, 6).Inlay(Up, .02f, Light).Roll(-90).At(.175f, 1.775f, -.02f);
     }).Mirror();
}

void AddTorso(ModelBuilder& m) {
    m.Bone(bones::Chest);
    m.Loft({{1.19f, .29f, .21f}, {1.36f, .5f, .34f, .015f}, {1.49f, .54f, .32f, .015f}, {1.57f, .38f, .21f}},
           Main)
        .Chamfer(.055f);
    m.Cylinder(.115f, .05f, Trim).Taper(1.15f).At(0, 1.58f, 0);
    const Outline bib = Symmetric({{0, 1.27f}, {.2f, 1.42f}, {.21f, 1.5f}, {.1f, 1.51f}, {0, 1.47f}});
    m.Extrude(bib, .07f, Second).At(0, 0, .162f);
    m.Cylinder(.068f, .04f, Trim, 6).Inlay(Up, .02f, Light).Yaw(30).Pitch(90).At(0, 1.405f, .2f);

    m.Bone(bones::Spine);
    m.Loft({{1.02f, .24f, .18f}, {1.12f, .22f, .17f}, {1.26f, .28f, .19f}}, Frame).Chamfer(.04f);
    m.Box({.13f, .05f, .05f}, Main).Taper(1.2f, 1).At(0, 1.135f, .08f).Row(2, {0, .065f, .012f});

    m.Bone(bones::Hips);
    m.Loft({{.85f, .1f, .15f}, {.99f, .33f, .24f}, {1.055f, .32f, .23f}}, Main).Band(1, Second).Chamfer(.04f);
    m.Box({.09f, .075f, .04f}, Trim).Taper(1.3f, 1).At(0, 1.015f, .12f);
}

void AddJetPack(ModelBuilder& m) {
    m.Bone(bones::Chest);
    m.Loft({{1.22f, .12f, .08f, -.16f}, {1.33f, .22f, .17f, -.2f}, {1.53f, .24f, .15f, -.19f}}, Second)
        .Bevel(.025f);
    m.Decal(Symmetric({{0, -.07f}, {.04f, .02f}, {0, .06f}}), Light).Yaw(180).Pitch(5).At(0, 1.43f, -.279f);
    m.Group([&] {
         m.Lathe({{.072f, 1.22f}, {.078f, 1.28f}, {.078f, 1.44f}, {.03f, 1.54f}}, Main)
             .Band(0, Trim)
             .At(.15f, 0, -.27f);
         m.Cylinder(.068f, .07f, Frame).Taper(.7f).Inlay(Down, .015f, Light).At(.15f, 1.19f, -.27f);
         m.Cone(.045f, .07f, Light, 6).Roll(180).At(.15f, 1.12f, -.27f);
         m.Group([&] {
              m.Extrude({{0, -.08f}, {.15f, -.02f}, {.27f, .2f}, {0, .08f}}, .035f, Second);
              m.Extrude({{.15f, -.02f}, {.2f, 0}, {.34f, .28f}, {.27f, .2f}}, .035f, Trim);
          })
             .Yaw(28)
             .At(.2f, 1.36f, -.28f);
     }).Mirror();
}

void AddTail(ModelBuilder& m) {
    const Vec3 root = m.Bone(bones::Tail);
    m.Lathe({{.025f, -.03f}, {.035f, .1f}, {.09f, .26f}, {.095f, .38f}, {.07f, .48f}, {0, .64f}}, Trim, 6)
        .Band(0, Frame)
        .Band(3, Main)
        .Band(4, Main)
        .Pitch(-125)
        .At(root);
}

void AddArm(ModelBuilder& m) {
    const Vec3 shoulder = m.Bone(bones::RightUpperArm);
    m.Loft({{-.08f, .2f, .23f}, {-.045f, .22f, .25f}, {.06f, .22f, .25f}, {.115f, .13f, .16f}}, Second)
        .Band(0, Trim)
        .Chamfer(.045f)
        .Roll(-16)
        .At(shoulder + Vec3(.025f, .02f, 0));
    m.Cylinder(.055f, .24f, Frame, 6).At(shoulder).At(0, -.16f, 0);
    m.Box({.125f, .13f, .14f}, Main).Chamfer(.03f).At(shoulder).At(0, -.15f, 0);

    const Vec3 elbow = m.Bone(bones::RightLowerArm);
    m.Cylinder(.055f, .12f, Frame, 6).Roll(90).At(elbow);
    m.Loft({{-.28f, .14f, .15f}, {-.22f, .16f, .17f}, {-.1f, .175f, .19f, -.01f}, {-.03f, .12f, .13f, -.01f}},
           Main)
        .Band(0, Second)
        .Chamfer(.035f)
        .At(elbow);
    m.Profile({{-.07f, -.22f}, {-.12f, -.16f}, {-.15f, .05f}, {-.06f, -.06f}}, .04f, Trim).At(elbow);
    m.Panel({.03f, .08f}, Light).Yaw(90).Roll(-3.5f).At(elbow).At(.086f, -.16f, 0);

    const Vec3 wrist = m.Bone(bones::RightHand);
    m.Box({.125f, .14f, .145f}, Frame).Bevel(.028f).At(wrist + humanoid::Grip);
    m.Box({.03f, .09f, .11f}, Main).At(wrist).At(.06f, -.07f, 0);
    m.Box({.05f, .08f, .045f}, Frame).At(wrist).At(-.035f, -.075f, .08f);
}

void AddLeg(ModelBuilder& m) {
    const Vec3 hip = m.Bone(bones::RightUpperLeg);
    m.Cylinder(.07f, .14f, Frame, 6).Roll(90).At(hip);
    m.Loft({{-.36f, .135f, .15f}, {-.12f, .195f, .22f, .005f}, {-.02f, .15f, .18f}}, Main)
        .Chamfer(.04f)
        .At(hip);
    m.Profile({{-.07f, .08f}, {.07f, .08f}, {.08f, -.05f}, {0, -.17f}, {-.08f, -.05f}}, .035f, Second)
        .Roll(12)
        .At(hip)
        .At(.09f, 0, 0);

    const Vec3 knee = m.Bone(bones::RightLowerLeg);
    m.Cylinder(.065f, .14f, Frame, 6).Roll(90).At(knee);
    m.Loft({{-.39f, .2f, .21f}, {-.3f, .16f, .17f}, {-.14f, .19f, .23f, -.02f}, {-.04f, .14f, .15f}}, Second)
        .Band(0, Main)
        .Chamfer(.04f)
        .At(knee);
    m.Extrude(Symmetric({{0, -.1f}, {.065f, -.02f}, {.05f, .06f}, {0, .09f}}), .06f, Trim)
        .Taper(.65f)
        .At(knee)
        .At(0, 0, .095f);
    m.Panel({.04f, .1f}, Light).Yaw(180).Pitch(-17.4f).At(knee).At(0, -.22f, -.113f);

    const Vec3 ankle = m.Bone(bones::RightFoot);
    m.Hull({{-.1f, .15f, .11f, .085f},
            {.04f, .18f, .14f, .1f},
            {.13f, .185f, .09f, .075f},
            {.22f, .14f, .05f, .055f}},
           Main)
        .Band(2, Trim)
        .Chamfer(.02f)
        .At(Flat(ankle));
    m.Hull({{humanoid::Heel, .16f, .04f}, {.12f, .2f, .04f}, {humanoid::Toe, .15f, .04f}}, Frame)
        .On(ankle.x, 0, 0);
}

void SculptRobot(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Heroic));
    m.Shadow(1, .9f);
    AddHead(m);
    AddTorso(m);
    AddJetPack(m);
    AddTail(m);
    m.Group([&] { AddArm(m); }).Mirror();
    m.Group([&] { AddLeg(m); }).Mirror();
}

}  // namespace

ModelData models::Robot(const Livery& skin) {
    ModelData robot = Built<SculptRobot>();
    robot.material = skin.MakeMaterial();
    return robot;
}
