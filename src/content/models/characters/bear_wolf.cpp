/*
 * Models a bulky wolf-headed robot on the humanoid skeleton. `SculptBearWolf` sets up the bones
 * from `Hulking`, and the part functions then call `m.Bone` to choose the joint that the following
 * shapes belong to and to learn where it is. Head and torso shapes mostly use heights in the whole
 * model, while limb shapes are measured from their joint. Only right limbs and one ear are
 * modelled, and `Mirror` supplies the others. Colours are livery roles, so one sculpture serves
 * different skins.
 */
#include "content/models/characters/bear_wolf.h"

#include "content/models/characters/humanoid.h"
#include "content/models/kit/model_builder.h"

namespace {

using namespace livery;
using namespace facing;

// These measures place the joints. The skull, chest and waist have their own fixed heights, so
// they must be adjusted by hand when a height here changes.
constexpr humanoid::Physique Hulking{
    .hipWidth = .34f, .shoulderWidth = .86f, .shoulderHeight = 1.5f, .neckHeight = 1.6f, .armLength = .62f};

// About the point between the eyes: a long muzzle under them, a heavy jaw, fangs, and a brow over them.
void AddWolfFace(ModelBuilder& m) {
    // In a hull a slice gives its place along z, width, height and vertical shift. The muzzle
    // narrows from .26 to .1 on its way forward, and the jaw below it ends .06 sooner.
    const Slices muzzle{{-.1f, .26f, .16f, -.1f},
                        {.06f, .21f, .14f, -.11f},
                        {.24f, .14f, .11f, -.12f},
                        {.36f, .1f, .08f, -.12f}};
    const Slices jaw{{-.06f, .22f, .08f, -.21f}, {.14f, .16f, .06f, -.21f}, {.3f, .08f, .04f, -.19f}};
    const Outline eye{{.03f, -.028f}, {.125f, -.012f}, {.15f, .03f}, {.05f, .02f}};
    const Outline brow = Symmetric({{0, 0}, {.06f, .035f}, {.19f, .02f}, {.2f, .07f}, {0, .08f}});
    m.Hull(muzzle, Main).Band(0, Second).Chamfer(.025f);
    m.Hull(jaw, Frame).Chamfer(.015f);
    m.Box({.08f, .05f, .05f}, palette::Ink).Taper(1.3f, 1).At(0, -.07f, .39f);
    // The dark strip's front is at z = .015, so the glowing eyes at .02 lie just before it instead
    // of sinking in.
    m.Box({.21f, .07f, .02f}, palette::Ink).At(0, 0, .005f);
    m.Decal(eye, Glow(palette::Cyan)).At(0, 0, .02f).Mirror();
    m.Extrude(brow, .12f, Second).Taper(.8f, 1).At(0, .035f, -.03f);
    // A cone points up by itself; the half turn makes it hang as a fang.
    m.Cone(.02f, .07f, palette::White, 4).Roll(180).At(.06f, -.2f, .26f).Mirror();
    m.Panel({.16f, .02f}, Trim).At(0, -.055f, .3f);
}

void AddEar(ModelBuilder& m) {
    m.Extrude({{-.06f, 0}, {.06f, 0}, {.01f, .22f}}, .05f, Second).Roll(-14).At(.13f, 1.88f, -.06f);
    // Has the ear's roll and place, so it stays on the ear. The ear's front is at -.035, which
    // leaves the decal .005 clear of it.
    m.Decal({{-.032f, .02f}, {.032f, .02f}, {.006f, .15f}}, Trim).Roll(-14).At(.13f, 1.88f, -.03f);
}

// A ruff of fur plates round the neck, layered like feathers.
void AddRuff(ModelBuilder& m) {
    for (int i = 0; i < 7; ++i) {
        // With the half turn added below, the seven plates run from 90 to 270 degrees: from one
        // side, round the back, to the other. The throat stays open.
        const float angle = -90 + i * 30.f;
        m.Wedge({.16f, .1f, .22f}, i % 2 ? Second : Main)
            .Chamfer(.015f)
            .Pitch(-30)
            .At(0, 0, .2f)
            .Yaw(angle + 180)
            .At(0, 1.6f, -.05f);
    }
}

void AddHead(ModelBuilder& m) {
    const Slices skull{
        {1.63f, .3f, .28f, .02f}, {1.72f, .38f, .34f}, {1.84f, .34f, .3f, -.01f}, {1.9f, .22f, .2f, -.03f}};
    const Vec3 neck = m.Bone(bones::Head);
    m.Cylinder(.1f, .14f, Frame, 6).Open().At(neck);
    m.Loft(skull, Main).Band(2, Second).Chamfer(.05f);
    m.Profile({{.12f, 1.88f}, {-.02f, 1.95f}, {-.2f, 1.9f}, {-.1f, 1.84f}}, .06f, Trim);
    // The offset comes from the header, so a change there moves the face and the published eye
    // point together.
    m.Group(AddWolfFace).At(neck + models::BearWolfFace);
    m.Group(AddEar).Mirror();
}

void AddTorso(ModelBuilder& m) {
    const Slices chest{
        {1.12f, .5f, .38f}, {1.3f, .78f, .5f, .03f}, {1.48f, .86f, .48f, .01f}, {1.6f, .52f, .34f, -.02f}};
    const Outline plate = Symmetric({{0, 1.18f}, {.2f, 1.26f}, {.3f, 1.42f}, {.16f, 1.52f}, {0, 1.5f}});
    m.Bone(bones::Chest);
    m.Loft(chest, Main).Band(1, Second).Chamfer(.07f);
    m.Extrude(plate, .07f, Second).Taper(.85f, 1).At(0, 0, .25f);
    // The first turn sets how the hexagon's corners lie and the second tips its top forward, so
    // the light inlaid in `Up` ends up facing the front.
    m.Cylinder(.08f, .05f, Trim, 6).Inlay(Up, .022f, Light).Yaw(30).Pitch(90).At(0, 1.36f, .3f);
    // Each step down also goes .01 back, following the chest as it narrows to the waist.
    m.Box({.08f, .04f, .04f}, Trim).At(.22f, 1.32f, .28f).Row(3, {0, -.06f, -.01f}).Mirror();
    m.Group(AddRuff);
    // Spines of fur plates down the back.
    for (int i = 0; i < 4; ++i) {
        m.Wedge({.12f, .16f, .2f}, Second)
            .Chamfer(.015f)
            .Pitch(-25)
            .At(0, 1.52f - i * .12f, -.28f + i * .01f);
    }

    m.Bone(bones::Spine);
    // Reaches from .98 to 1.22, into both the hips, which end at 1.03, and the chest, which starts
    // at 1.12. The overlap hides the open ends and helps to keep the waist closed when it bends.
    m.Loft({{.98f, .42f, .32f}, {1.1f, .4f, .3f}, {1.22f, .5f, .36f}}, Frame).Chamfer(.05f).Open();
    m.Box({.2f, .06f, .06f}, Main).Taper(1.2f, 1).At(0, 1.06f, .14f).Row(2, {0, .08f, .012f});

    m.Bone(bones::Hips);
    m.Loft({{.82f, .22f, .24f}, {.96f, .5f, .36f}, {1.03f, .48f, .34f}}, Frame).Band(1, Second).Chamfer(.05f);
    m.Extrude(Symmetric({{0, -.1f}, {.08f, -.02f}, {.08f, .05f}}), .05f, Trim).At(0, .98f, .17f);
}

// Three hooked claws off a knuckle, pointing along +z.
void AddClaws(ModelBuilder& m, float length) {
    for (int i = -1; i <= 1; ++i) {
        // Ninety degrees would lay the cone along +z; the ten more make its tip droop.
        m.Cone(.025f, length, Trim, 4).Pitch(100).At(i * .045f, 0, 0);
    }
}

void AddShoulderPlates(ModelBuilder& m, Vec3 shoulder) {
    const Slices pauldron{{-.1f, .28f, .32f}, {-.05f, .32f, .36f}, {.08f, .3f, .34f}, {.14f, .18f, .2f}};
    // Tilted about its own middle first, then moved to the shoulder, and then shifted a little
    // from there. The negative roll leans it outwards.
    m.Loft(pauldron, Second).Band(0, Trim).Chamfer(.05f).Roll(-18).At(shoulder).At(.03f, .03f, 0);
    for (int i = 0; i < 3; ++i) {
        // Rolls of -60, -40 and -20 go with places that climb inwards, so the plates overlap from
        // the arm towards the neck.
        m.Wedge({.18f, .12f, .24f}, i == 1 ? Main : Second)
            .Chamfer(.015f)
            .Roll(-60 + i * 20.f)
            .At(shoulder)
            .At(.14f - i * .05f, .14f + i * .02f, -.04f + i * .04f);
    }
}

void AddArm(ModelBuilder& m) {
    const Vec3 shoulder = m.Bone(bones::RightUpperArm);
    AddShoulderPlates(m, shoulder);
    m.Limb(shoulder, shoulder - Vec3(0, .3f, 0), {.2f, .2f}, Main, 6).Taper(.8f);

    // From here on the shapes belong to the forearm, so they bend with the elbow. Slices are
    // measured from that joint and run downwards, hence the negative heights.
    const Vec3 elbow = m.Bone(bones::RightLowerArm);
    const Slices forearm{{-.3f, .19f, .2f}, {-.22f, .24f, .25f}, {-.08f, .25f, .26f}, {-.01f, .17f, .18f}};
    // Lies across the arm like a hinge and fills the gap between the upper arm and the forearm.
    m.Cylinder(.075f, .17f, Frame, 6).Roll(90).At(elbow);
    m.Loft(forearm, Second).Band(1, Main).Chamfer(.04f).At(elbow);
    m.Wedge({.06f, .1f, .18f}, Trim).Chamfer(.01f).Roll(90).At(elbow).At(.13f, -.16f, 0);

    // `Grip` is the humanoid's own offset from the hand joint. The fist, its plate and its claws
    // are all placed from this point, so they move as one.
    const Vec3 fist = m.Bone(bones::RightHand) + humanoid::Grip;
    m.Box({.17f, .17f, .19f}, Frame).Bevel(.03f).At(fist);
    m.Box({.04f, .1f, .14f}, Main).At(fist).At(.08f, .02f, 0);
    m.Group(AddClaws, .12f).At(fist).At(0, -.08f, .07f);
}

void AddLeg(ModelBuilder& m) {
    const Vec3 hip = m.Bone(bones::RightUpperLeg);
    const Slices thigh{{-.38f, .2f, .22f}, {-.16f, .28f, .3f, .02f}, {-.02f, .22f, .24f}};
    m.Cylinder(.09f, .18f, Frame, 6).Roll(90).At(hip);
    m.Loft(thigh, Main).Band(1, Second).Chamfer(.05f).At(hip);
    m.Wedge({.16f, .14f, .2f}, Second).Chamfer(.015f).Roll(-80).At(hip).At(.14f, -.08f, 0);

    const Vec3 knee = m.Bone(bones::RightLowerLeg);
    const Slices shin{{-.38f, .2f, .22f}, {-.26f, .18f, .2f}, {-.12f, .24f, .28f, -.02f}, {-.03f, .18f, .2f}};
    m.Cylinder(.08f, .16f, Frame, 6).Roll(90).At(knee);
    m.Loft(shin, Second).Band(0, Main).Chamfer(.04f).At(knee);
    // A pointed guard .12 in front of the knee, tied to the shin and not to the thigh.
    m.Extrude(Symmetric({{0, -.12f}, {.08f, -.03f}, {.06f, .07f}, {0, .1f}}), .07f, Trim)
        .Taper(.65f)
        .At(knee)
        .At(0, 0, .12f);
}

void AddPaw(ModelBuilder& m) {
    // Takes only the foot's place on the ground, so the paw's heights count from the floor and not
    // from the ankle.
    const Vec3 ground = Flat(m.Bone(bones::RightFoot));
    const Slices paw{{-.12f, .2f, .14f, .09f}, {.05f, .24f, .15f, .09f}, {.17f, .24f, .1f, .06f}};
    m.Hull(paw, Main).Band(0, Frame).Chamfer(.025f).At(ground);
    // The sole is raised by .002, so that it does not share a plane with the ground.
    m.Hull({{humanoid::Heel, .2f, .04f}, {.15f, .25f, .04f}}, Frame).On(ground.x, .002f, 0);
    m.Group(AddClaws, .09f).At(ground).At(0, .04f, .2f);
}

void AddTail(ModelBuilder& m) {
    // Goes backwards and down from the joint: at z = -.46 the middle has dropped .2. The last
    // slice has no size, which closes the brush to a point, and the first reaches forward into the
    // hips.
    const Slices brush{{.03f, .08f, .08f},
                       {-.12f, .14f, .15f, -.05f},
                       {-.28f, .2f, .22f, -.14f},
                       {-.46f, .16f, .18f, -.2f},
                       {-.6f, 0, 0, -.22f}};
    const Vec3 root = m.Bone(bones::Tail);
    m.Hull(brush, Second, 6).Band(0, Frame).Band(3, Main).At(root);
}

void SculptBearWolf(ModelBuilder& m) {
    // Comes before the parts, since they ask `Bone` for joints of this skeleton.
    m.UseSkeleton(humanoid::Bones(Hulking));
    m.Shadow(1.3f, 1.1f);
    AddHead(m);
    AddTorso(m);
    AddTail(m);
    m.Group(AddArm).Mirror();
    m.Group(AddLeg).Mirror();
    m.Group(AddPaw).Mirror();
}

}  // namespace

ModelData models::BearWolf(const Livery& skin) { return Liveried<SculptBearWolf>(skin); }
