/*
 * Sculpts a hunched robot on the humanoid skeleton, with its joints placed by the Hulking
 * physique. EnemyRobot hands SculptEnemyRobot to Liveried, and the sculptor sets the skeleton
 * before it calls the part functions, because they ask Bone for their joints. Bone also picks the
 * joint that the shapes after it follow, so its calls can't be moved freely. Head and torso are
 * drawn at fixed heights, the arms and legs from their joints.
 */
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
    // These heights don't follow Hulking.neckHeight: raise the joint from 1.55 and the skull stays
    // where it is, so move both together.
    const Slices skull{{1.53f, .22f, .24f, .24f}, {1.69f, .32f, .32f, .22f}, {1.8f, .22f, .24f, .18f}};
    const Outline socket = Symmetric({{0, -.055f}, {.125f, -.015f}, {.15f, .07f}, {0, .025f}});
    const Outline eye = Symmetric({{0, -.036f}, {.11f, 0}, {.126f, .045f}, {0, .006f}});
    m.Bone(bones::Head);
    m.Loft(skull, Trim).Band(0, Frame).Chamfer(.04f);
    m.Extrude(socket, .14f, Frame).At(0, 1.67f, .325f);
    // The socket is .14 deep about z = .325, so its front lies at .395. The eye sits .003 before
    // that, since two surfaces at one depth would flicker.
    m.Decal(eye, Light).At(0, 1.67f, .398f);
    m.Box({.22f, .1f, .2f}, Second).Taper(1.35f, 1.2f).Face(Up, Frame).At(0, 1.53f, .3f);
    m.Cone(.02f, .07f, Trim, 3).At(.1f, 1.61f, .385f).Mirror();
    m.Limb({.09f, 1.74f, .24f}, {.2f, 1.95f, .33f}, {.08f, .08f}, Second).Taper(0).Mirror();
}

// Drawn about its own origin, so that AddTorso can tilt the box and its panels as one before
// setting them on the barrel.
void AddGrille(ModelBuilder& m) {
    m.Box({.26f, .17f, .06f}, Frame).Taper(1.4f, 1);
    m.Panel({.21f, .025f}, Light).At(0, 0, .033f).Row(3, {0, .05f, 0});
}

void AddTorso(ModelBuilder& m) {
    const Slices barrel{
        {1.2f, .34f, .26f}, {1.45f, .72f, .5f, .02f}, {1.66f, .76f, .46f, -.04f}, {1.82f, .44f, .26f, -.08f}};
    const Outline exhaust{{.06f, 0}, {.06f, .4f}, {.085f, .54f}};
    m.Bone(bones::Chest);
    m.Loft(barrel, Main).Chamfer(.08f);
    m.Group(AddGrille).Pitch(29).At(0, 1.33f, .2f);
    m.Lathe(exhaust, Frame, 5)
        .Band(1, Main)
        .Face(Up, Light)
        .Pitch(-10)
        .Roll(-6)
        .At(.16f, 1.45f, -.25f)
        .Mirror();
    m.Box({.16f, .3f, .1f}, Second).Inlay(Back, .04f, Light).At(0, 1.52f, -.26f);

    m.Bone(bones::Spine);
    // Reaches from 1.01 to 1.27, into the hips below and the barrel above, which keeps the waist
    // closed when it bends.
    m.Cylinder(.11f, .26f, Frame, 6).At(0, 1.14f, 0);

    m.Bone(bones::Hips);
    m.Box({.16f, .22f, .2f}, Main).Taper(2.4f, 1.4f).At(0, .96f, 0);
    m.Extrude(Symmetric({{0, -.16f}, {.09f, .07f}}), .04f, Second).At(0, .97f, .14f);
}

void AddPauldron(ModelBuilder& m) {
    m.Loft({{-.1f, .32f, .38f}, {.08f, .34f, .4f}, {.18f, .2f, .26f}}, Second).Chamfer(.07f);
    m.Cone(.045f, .2f, Trim, 4).On(0, .17f, 0).Row(2, {0, 0, .14f});
}

void AddArm(ModelBuilder& m) {
    const Vec3 shoulder = m.Bone(bones::RightUpperArm);
    // The roll comes first and so turns the pauldron about its own origin. The two At calls add
    // up: the joint, then a small offset from it.
    m.Group(AddPauldron).Roll(-24).At(shoulder).At(.03f, .04f, 0);
    m.Box({.12f, .36f, .13f}, Frame).At(shoulder).At(0, -.22f, 0);

    const Vec3 elbow = m.Bone(bones::RightLowerArm);
    const Slices forearm{{-.39f, .25f, .27f}, {-.3f, .26f, .28f}, {.04f, .16f, .18f}};
    m.Loft(forearm, Main).Band(0, Second).Chamfer(.05f).At(elbow);
    m.Limb({0, -.06f, -.05f}, {0, .1f, -.24f}, {.07f, .09f}, Trim).Taper(0).At(elbow);

    const Vec3 wrist = m.Bone(bones::RightHand);
    // The wrist is at 1.6 - .78 = .82 and the claw reaches .28 below it, to .54, just above
    // KneeHeight.
    const Outline claw{{.04f, .01f}, {.11f, .01f}, {.15f, -.13f}, {.05f, -.28f}, {.08f, -.13f}};
    m.Extrude(claw, .055f, Trim).Around(3).At(wrist);
    m.Cone(.05f, .06f, Light, 3).Roll(180).At(wrist).At(0, -.03f, 0);
}

void AddLeg(ModelBuilder& m) {
    const Vec3 hip = m.Bone(bones::RightUpperLeg);
    m.Box({.11f, .3f, .13f}, Frame).At(hip).At(0, -.3f, 0);
    m.Box({.17f, .3f, .19f}, Main).Taper(1.25f).Chamfer(.04f).At(hip).At(.01f, -.12f, 0);

    const Vec3 knee = m.Bone(bones::RightLowerLeg);
    // The ankle is .53 - .12 = .41 below the knee, which is where the shin ends.
    m.Loft({{-.41f, .25f, .27f}, {.01f, .16f, .18f}}, Main).Chamfer(.05f).At(knee);
    m.Limb({0, -.06f, .05f}, {0, .1f, .21f}, {.15f, .17f}, Second).Taper(0).At(knee);

    const Vec3 ankle = m.Bone(bones::RightFoot);
    m.Box({.24f, .13f, .24f}, Frame).Taper(.8f).On(ankle.x, 0, .01f);
    m.Wedge({.08f, .11f, .13f}, Second).On(ankle.x, 0, .165f).Row(2, {.115f, 0, 0});
}

void SculptEnemyRobot(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Hulking));
    m.Shadow(1.3f, 1);
    AddHead(m);
    AddTorso(m);
    m.Group(AddArm).Mirror();
    m.Group(AddLeg).Mirror();
}

}  // namespace

ModelData models::EnemyRobot(const Livery& skin) { return Liveried<SculptEnemyRobot>(skin); }
