/*
 * Sculpts the hero robot whole, in three separate pieces, or as a winged jet trooper, from one set
 * of part functions. Each public function names a sculptor for Liveried and passes on the skin,
 * whose colours reach the parts through names such as Main and Trim. A sculptor sets the Heroic
 * skeleton first, since the parts ask Bone for their joints. Bone also picks the joint that the
 * following shapes move with, so a part selects its bone before it draws. Paired parts are written
 * for the right side and mirrored.
 */
#include "content/models/characters/robot.h"

#include "content/models/characters/humanoid.h"
#include "content/models/kit/model_builder.h"

namespace {

using namespace livery;
using namespace facing;

constexpr humanoid::Physique Heroic{
    .hipWidth = .26f, .shoulderWidth = .66f, .shoulderHeight = 1.48f, .neckHeight = 1.58f, .armLength = .56f};

// About the point between the eyes.
void AddFace(ModelBuilder& m) {
    const Outline visor = Symmetric({{0, -.05f}, {.155f, -.05f}, {.184f, 0}, {.182f, .063f}, {0, .04f}});
    const Outline eye{{.03f, -.03f}, {.095f, -.03f}, {.122f, .008f}, {.12f, .042f}, {.034f, .018f}};
    const Outline brow = Symmetric({{0, .002f}, {.035f, .038f}, {.195f, .06f}, {.15f, .095f}, {0, .1f}});
    const Slices muzzle{{-.06f, .22f, .11f, -.09f}, {.02f, .125f, .09f, -.085f}, {.1f, .07f, .055f, -.085f}};
    m.Extrude(visor, .11f, palette::Ink).Taper(.82f, 1).At(0, 0, -.063f);
    // The visor is .11 deep about z = -.063, so its front is at -.008. The eyes float .003 before
    // it to keep the two surfaces from flickering, while the brow, whose front is at .002, still
    // juts out over them.
    m.Decal(eye, Light).At(0, 0, -.005f).Mirror();
    m.Extrude(brow, .14f, Second).Taper(.8f, 1).At(0, 0, -.068f);
    m.Hull(muzzle, Main).Chamfer(.02f);
    m.Box({.04f, .036f, .036f}, palette::Ink).Taper(1.5f, 1.1f).At(0, -.068f, .096f);
    m.Hull({{-.12f, .17f, .05f, -.15f}, {.05f, .06f, .025f, -.132f}}, Frame);
}

void AddSideOfHead(ModelBuilder& m) {
    const Slices ear{{0, .15f, .15f, -.02f}, {.09f, .16f, .12f}, {.28f, 0, 0, .02f}};
    m.Loft(ear, Second).Roll(-18).At(.1f, 1.82f, -.02f);
    // The pitch follows the slope of the ear's front, which falls back from .06 to .02 between
    // heights .09 and .28: .04 over .19 is 11.9 degrees. The roll must stay equal to the ear's, or
    // the decal leaves its surface.
    m.Decal({{-.052f, .09f}, {.052f, .09f}, {0, .225f}}, Trim).Pitch(-11.9f).Roll(-18).At(.1f, 1.82f, .063f);
    m.Limb({.12f, 1.7f, .06f}, {.265f, 1.66f, -.06f}, {.14f, .11f}, Main).Taper(0);
    m.Cylinder(.048f, .04f, Second, 6).Inlay(Up, .02f, Light).Roll(-90).At(.175f, 1.775f, -.025f);
}

void AddHead(ModelBuilder& m) {
    // Skull and crest stand at fixed heights, while the neck and the face hang from the head's
    // joint, so a new neckHeight pulls them apart unless these numbers change too.
    const Slices skull{{1.615f, .22f, .2f, .01f}, {1.7f, .34f, .3f}, {1.83f, .33f, .3f}, {1.9f, .22f, .21f}};
    const Outline crest{{.16f, 1.86f},  {.09f, 1.93f},  {-.08f, 1.955f}, {-.25f, 1.92f},
                        {-.17f, 1.86f}, {-.23f, 1.78f}, {-.12f, 1.72f}};
    const Vec3 neck = m.Bone(bones::Head);
    m.Cylinder(.07f, .12f, Frame, 6).Open().At(neck);
    m.Loft(skull, Main).Band(2, Second).Chamfer(.055f);
    m.Profile(crest, .05f, Trim);
    // RobotFace is also the public mount for masks, so moving the face through it keeps masks in
    // place.
    m.Group(AddFace).At(neck + models::RobotFace);
    m.Group(AddSideOfHead).Mirror();
}

void AddTorso(ModelBuilder& m) {
    const Slices chest{
        {1.19f, .29f, .21f}, {1.36f, .5f, .34f, .015f}, {1.49f, .54f, .32f, .015f}, {1.57f, .38f, .21f}};
    const Outline bib = Symmetric({{0, 1.26f}, {.19f, 1.4f}, {.21f, 1.49f}, {.1f, 1.5f}, {0, 1.47f}});
    m.Bone(bones::Chest);
    m.Loft(chest, Main).Chamfer(.055f);
    m.Cylinder(.115f, .05f, Trim).Taper(1.15f).At(0, 1.58f, 0);
    m.Extrude(bib, .08f, Second).At(0, 0, .157f);
    m.Cylinder(.068f, .04f, Trim, 6).Inlay(Up, .02f, Light).Yaw(30).Pitch(90).At(0, 1.4f, .2f);

    m.Bone(bones::Spine);
    // Runs from 1.02 to 1.26, overlapping the hips, which end at 1.055, and the chest, which
    // starts at 1.19. The ends stay hidden inside them when the waist bends.
    m.Loft({{1.02f, .24f, .18f}, {1.12f, .22f, .17f}, {1.26f, .28f, .19f}}, Frame).Chamfer(.04f).Open();
    m.Box({.13f, .05f, .05f}, Main).Taper(1.2f, 1).At(0, 1.135f, .08f).Row(2, {0, .065f, .012f});

    m.Bone(bones::Hips);
    m.Loft({{.85f, .1f, .15f}, {.99f, .33f, .24f}, {1.055f, .32f, .23f}}, Frame)
        .Band(1, Second)
        .Chamfer(.04f);
    m.Extrude(Symmetric({{0, -.09f}, {.06f, -.02f}, {.06f, .04f}}), .04f, Trim).At(0, 1.02f, .12f);
}

void AddFin(ModelBuilder& m) {
    m.Extrude({{0, -.09f}, {.17f, -.01f}, {.22f, .2f}, {0, .09f}}, .035f, Main);
    m.Extrude({{.17f, -.01f}, {.26f, .06f}, {.37f, .28f}, {.22f, .2f}}, .035f, Trim);
}

// About its mouth.
void AddJet(ModelBuilder& m) {
    const Outline tank{{.074f, .06f}, {.08f, .11f}, {.08f, .28f}, {.035f, .37f}};
    m.Lathe(tank, Second).Band(0, Trim).Band(2, Main).Ends(Main);
    m.Cylinder(.07f, .07f, Frame).Taper(.7f).On(0, 0, 0);
    // Turned over to point down. It is .08 tall about y = -.04, so its base is level with the
    // mouth at 0 and its point is at -.08.
    m.Cone(.05f, .08f, Light, 6).Roll(180).At(0, -.04f, 0);
    m.Group(AddFin).Yaw(26).At(.05f, .2f, -.01f);
}

void AddJetPack(ModelBuilder& m) {
    const Slices pack{{1.22f, .12f, .08f, -.15f}, {1.32f, .22f, .18f, -.2f}, {1.53f, .24f, .18f, -.2f}};
    const Vec3 chest = m.Bone(bones::Chest);
    m.Loft(pack, Frame).Chamfer(.03f);
    m.Cylinder(.055f, .05f, Trim, 6).Inlay(Up, .016f, Light).Yaw(30).Pitch(-90).At(0, 1.43f, -.3f);
    // The jets follow the chest's joint, whose height depends on shoulderHeight, but the pack
    // above is drawn at fixed heights. Check both after changing Heroic.
    m.Group(AddJet).At(chest + models::RobotJet).Mirror();
}

void AddTail(ModelBuilder& m) {
    // Listed from the root backwards, so z falls from .03 to -.66. Six slices make five bands: 0
    // is the collar at the root and 4 the tip.
    const Slices brush{{.03f, .05f, .05f},         {-.09f, .07f, .07f, -.06f}, {-.2f, .17f, .19f, -.15f},
                       {-.34f, .21f, .23f, -.18f}, {-.47f, .17f, .19f, -.15f}, {-.66f, 0, 0, .01f}};
    const Vec3 root = m.Bone(bones::Tail);
    m.Hull(brush, Trim, 6).Band(0, Frame).Band(4, Main).At(root);
}

void AddArm(ModelBuilder& m) {
    const Vec3 shoulder = m.Bone(bones::RightUpperArm);
    const Slices pauldron{{-.08f, .2f, .23f}, {-.045f, .22f, .25f}, {.06f, .22f, .25f}, {.115f, .13f, .16f}};
    m.Loft(pauldron, Second).Band(0, Trim).Chamfer(.045f).Roll(-16).At(shoulder).At(.025f, .02f, 0);
    m.Cylinder(.048f, .24f, Frame, 6).Open().At(shoulder).At(0, -.16f, 0);
    m.Box({.13f, .16f, .14f}, Main).Chamfer(.03f).At(shoulder).At(0, -.135f, 0);

    const Vec3 elbow = m.Bone(bones::RightLowerArm);
    // The elbow is half of armLength, .28, above the wrist, and the gauntlet's lowest slice is at
    // -.28, so it ends just at the hand. A longer arm needs a longer gauntlet.
    const Slices gauntlet{{-.28f, .14f, .15f}, {-.22f, .17f, .18f}, {-.1f, .17f, .19f}, {-.03f, .12f, .13f}};
    m.Cylinder(.055f, .115f, Frame, 6).Roll(90).At(elbow);
    m.Loft(gauntlet, Main).Band(0, Second).Chamfer(.035f).At(elbow);
    m.Profile({{-.07f, -.22f}, {-.12f, -.16f}, {-.15f, .05f}, {-.06f, -.06f}}, .04f, Trim).At(elbow);
    // The gauntlet is .17 wide here, so its side is at .085 and the panel lies .003 outside it,
    // turned to face outwards.
    m.Panel({.035f, .08f}, Light).Yaw(90).At(elbow).At(.088f, -.16f, 0);

    // The fist is centred on the grip point, where a weapon is held, rather than on the wrist.
    const Vec3 fist = m.Bone(bones::RightHand) + humanoid::Grip;
    m.Box({.125f, .14f, .145f}, Frame).Bevel(.028f).At(fist);
    m.Box({.03f, .09f, .11f}, Main).At(fist).At(.06f, .01f, 0);
    m.Box({.05f, .08f, .045f}, Frame).At(fist).At(-.035f, 0, .08f);
}

void AddLeg(ModelBuilder& m) {
    const Vec3 hip = m.Bone(bones::RightUpperLeg);
    const Slices thigh{{-.36f, .135f, .15f}, {-.12f, .195f, .22f, .005f}, {-.02f, .15f, .18f}};
    const Outline hipPlate{{-.07f, .08f}, {.07f, .08f}, {.08f, -.05f}, {0, -.17f}, {-.08f, -.05f}};
    m.Cylinder(.07f, .14f, Frame, 6).Roll(90).At(hip);
    m.Loft(thigh, Main).Chamfer(.04f).At(hip);
    m.Profile(hipPlate, .035f, Second).Roll(12).At(hip).At(.09f, 0, 0);

    const Vec3 knee = m.Bone(bones::RightLowerLeg);
    const Slices shin{
        {-.39f, .2f, .21f}, {-.3f, .16f, .17f}, {-.14f, .19f, .23f, -.02f}, {-.04f, .14f, .15f}};
    const Outline kneeCap = Symmetric({{0, -.1f}, {.065f, -.02f}, {.05f, .06f}, {0, .09f}});
    m.Cylinder(.065f, .13f, Frame, 6).Roll(90).At(knee);
    m.Loft(shin, Second).Band(0, Main).Chamfer(.04f).At(knee);
    m.Extrude(kneeCap, .06f, Trim).Taper(.65f).At(knee).At(0, 0, .095f);
    // Lies along the calf, whose back runs from -.085 at height -.3 to -.135 at -.14: .05 over .16
    // is 17.4 degrees. Halfway up, the surface is at -.11, and the panel sits .003 behind it.
    m.Panel({.04f, .1f}, Light).Yaw(180).Pitch(-17.4f).At(knee).At(0, -.22f, -.113f);
}

void AddBoot(ModelBuilder& m) {
    // The boot is drawn from the floor under the ankle, not from the joint itself, so its heights
    // are heights above the ground.
    const Vec3 ground = Flat(m.Bone(bones::RightFoot));
    const Slices upper{{-.1f, .15f, .11f, .085f},
                       {.04f, .18f, .14f, .1f},
                       {.13f, .185f, .09f, .075f},
                       {.22f, .14f, .05f, .055f}};
    // Ends exactly at Heel and Toe, the points over which clips roll the foot. The upper stays
    // within them, from -.1 to .22.
    const Slices sole{{humanoid::Heel, .16f, .04f}, {.12f, .2f, .04f}, {humanoid::Toe, .15f, .04f}};
    m.Hull(upper, Main).Band(2, Trim).Chamfer(.02f).At(ground);
    m.Hull(sole, Frame).On(ground.x, .002f, 0);
    // Faces down. The sole is lifted by .002 so that this light, at height 0, is not in the same
    // plane.
    m.Disc(.05f, Light, 6).Pitch(90).At(ground).At(0, 0, .05f);
}

// Everything but the arms and the jet pack: the three are drawn apart so that each has a material of its own.
void SculptRobotBody(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Heroic));
    m.Shadow(1, .9f);
    AddHead(m);
    AddTorso(m);
    AddTail(m);
    m.Group(AddLeg).Mirror();
    m.Group(AddBoot).Mirror();
}

// Sets the same skeleton as the body and the jet pack, so that one pose fits all three models.
void SculptRobotArms(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Heroic));
    m.Group(AddArm).Mirror();
}

void SculptRobotJetPack(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Heroic));
    AddJetPack(m);
}

// SculptRobotBody comes first because it sets the skeleton that the other two parts need.
void SculptRobot(ModelBuilder& m) {
    SculptRobotBody(m);
    AddJetPack(m);
    m.Group(AddArm).Mirror();
}

// The jet trooper's pack: a broad frame across the back with two big thrusters, and from it the wings.
void AddBigJet(ModelBuilder& m) {
    const Outline tank{{.1f, .04f}, {.115f, .12f}, {.11f, .36f}, {.05f, .46f}};
    m.Lathe(tank, Second).Band(0, Trim).Band(2, Main).Ends(Main);
    // The nozzle spans -.02 to .07 and so overlaps the tank, which starts at .04. The cone below
    // starts at -.01, just inside the nozzle's mouth.
    m.Cylinder(.1f, .09f, Frame).Taper(.7f).On(0, -.02f, 0);
    m.Cone(.075f, .1f, Light, 6).Roll(180).At(0, -.06f, 0);
}

// The right wing, about its root on the pack: swept out and up, with an orange edge and a light at its tip.
void AddWing(ModelBuilder& m) {
    const Outline wing{{0, -.06f},  {.48f, .02f}, {.86f, .2f}, {.9f, .3f},
                       {.78f, .3f}, {.36f, .18f}, {0, .12f}};
    // Shares the points {.36, .18}, {.78, .3}, {.9, .3} and {0, .12} with the wing's outline. Move
    // them in both, or a gap opens between wing and edge.
    const Outline edge{{.36f, .18f}, {.78f, .3f}, {.9f, .3f}, {.84f, .36f},
                       {.42f, .26f}, {0, .2f},    {0, .12f}};
    m.Extrude(wing, .05f, Main).Taper(.6f, 1);
    m.Extrude(edge, .04f, Trim).At(0, 0, -.005f);
    // At .056 this stripe is thicker than the wing's .05, so it stands out by .003 on both faces.
    m.Extrude({{.12f, -.02f}, {.5f, .05f}, {.5f, .09f}, {.12f, .06f}}, .056f, Second);
    m.Cylinder(.03f, .09f, Light, 6).Pitch(90).At(.88f, .31f, 0);
}

void AddWingPack(ModelBuilder& m) {
    const Slices pack{{1.16f, .16f, .1f, -.16f},
                      {1.28f, .34f, .2f, -.22f},
                      {1.52f, .36f, .2f, -.22f},
                      {1.6f, .2f, .12f, -.19f}};
    m.Bone(bones::Chest);
    m.Loft(pack, Frame).Band(1, Second).Chamfer(.03f);
    m.Cylinder(.06f, .05f, Trim, 6).Inlay(Up, .016f, Light).Yaw(30).Pitch(-90).At(0, 1.44f, -.34f);
    m.Group(AddBigJet).At(.2f, 1.2f, -.31f).Mirror();
    // The wing is turned about its root before it is moved to the pack, then mirrored, so both
    // wings sweep the same way.
    m.Group(AddWing).Roll(14).Yaw(-22).At(.16f, 1.42f, -.34f).Mirror();
}

// A visor that closes over the eyes, and a fin on the crest, for the trooper's helmet.
void AddHelmet(ModelBuilder& m) {
    const Vec3 face = m.Bone(bones::Head) + models::RobotFace;
    const Outline visor = Symmetric({{0, -.07f}, {.2f, -.05f}, {.22f, .02f}, {.2f, .08f}, {0, .07f}});
    // Placed from the same point as AddFace. Its depth runs from -.005 to .045, in front of the
    // eyes, and the light strip at .047 lies just before it.
    m.Extrude(visor, .05f, Trim).Taper(.9f, 1).At(face).At(0, .02f, .02f);
    m.Decal(Symmetric({{0, -.02f}, {.17f, -.015f}, {.17f, .03f}, {0, .025f}}), Light)
        .At(face)
        .At(0, .03f, .047f);
    m.Profile({{.12f, 1.9f}, {-.05f, 2.02f}, {-.24f, 1.98f}, {-.1f, 1.9f}}, .035f, Second);
}

// Small thrusters on the backs of the calves, which steer the leaps.
void AddCalfJet(ModelBuilder& m) {
    const Vec3 knee = m.Bone(bones::RightLowerLeg);
    m.Cylinder(.05f, .16f, Second, 6).Band(0, Trim).At(knee).At(.02f, -.2f, -.14f);
    m.Cone(.04f, .05f, Light, 6).Roll(180).At(knee).At(.02f, -.3f, -.14f);
}

// Takes the hero's parts but AddWingPack in place of AddJetPack, as both fill the same space on
// the back. The shadow is 1.8 wide instead of 1 to suit the wings.
void SculptJetRobot(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Heroic));
    m.Shadow(1.8f, 1);
    AddHead(m);
    AddHelmet(m);
    AddTorso(m);
    AddWingPack(m);
    AddTail(m);
    m.Group(AddArm).Mirror();
    m.Group(AddLeg).Mirror();
    m.Group(AddCalfJet).Mirror();
    m.Group(AddBoot).Mirror();
}

}  // namespace

ModelData models::Robot(const Livery& skin) { return Liveried<SculptRobot>(skin); }

ModelData models::RobotBody(const Livery& skin) { return Liveried<SculptRobotBody>(skin); }

ModelData models::RobotArms(const Livery& skin) { return Liveried<SculptRobotArms>(skin); }

ModelData models::RobotJetPack(const Livery& skin) { return Liveried<SculptRobotJetPack>(skin); }

ModelData models::JetRobot(const Livery& skin) { return Liveried<SculptJetRobot>(skin); }
