/*
 * Builds the service robot and the two bosses on the same skeleton as the people, each with
 * proportions of its own. Every robot has one function for the right arm, one for the right leg,
 * and a Sculpt function that sets the skeleton, shapes head and body, and mirrors the limbs. The
 * shapes are painted mostly in slots of a livery. The service robot gets its colours from a
 * separate function, by seed, whereas each boss is returned with its material already set.
 */
#include "content/models/characters/humanoid.h"
#include "content/models/kit/model_builder.h"
#include "content/models/people/people.h"
#include "content/palette.h"

namespace {

using namespace livery;
using namespace facing;

// Short and round: a screen for a face on a barrel of a body, stubby legs.
constexpr humanoid::Physique Errand{
    .hipWidth = .26f, .shoulderWidth = .5f, .shoulderHeight = 1.2f, .neckHeight = 1.3f, .armLength = .42f};

// The lengths are written out and must agree with `Errand`: an arm of .42 bends at .21, and the
// hand, .08 tall around .46, begins at the wrist at .42. If armLength changes, these numbers have
// to change too, or the joints will bend in the wrong place.
void AddErrandArm(ModelBuilder& m) {
    const Vec3 shoulder = m.Bone(bones::RightUpperArm);
    m.Sphere(.06f, Frame, 6).At(shoulder);
    m.Limb(shoulder, shoulder - Vec3(0, .21f, 0), {.06f, .06f}, Second);
    m.Bone(bones::RightLowerArm);
    m.Limb(shoulder - Vec3(0, .21f, 0), shoulder - Vec3(0, .4f, 0), {.06f, .06f}, Second);
    m.Bone(bones::RightHand);
    m.Box({.07f, .08f, .07f}, Frame).At(shoulder - Vec3(0, .46f, 0));
}

void AddErrandLeg(ModelBuilder& m) {
    const Vec3 hip = m.Bone(bones::RightUpperLeg);
    m.Limb(hip, {hip.x, humanoid::KneeHeight, 0}, {.08f, .08f}, Frame);
    m.Bone(bones::RightLowerLeg);
    m.Limb({hip.x, humanoid::KneeHeight, 0}, {hip.x, .14f, 0}, {.1f, .1f}, Second).Taper(1.2f);
    m.Bone(bones::RightFoot);
    m.Box({.14f, .1f, .24f}, Main).Chamfer(.03f).On(hip.x, 0, .04f);
}

void SculptServiceRobot(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Errand));
    m.Shadow(.7f, .6f);
    m.Bone(bones::Head);
    m.Box({.34f, .24f, .24f}, Main).Chamfer(.05f).At(0, 1.44f, 0);
    // The face is built in layers: the head's front is at .12, the screen at .122 and the eyes at
    // .125. Keep this order and the small gaps, or the layers will flicker or vanish.
    m.Panel({.26f, .15f}, palette::Ink).At(0, 1.45f, .122f);
    m.Panel({.05f, .05f}, Light).At(.06f, 1.47f, .125f).Mirror();
    // The aerial starts at 1.53, inside the head, whose top is at 1.56, and ends at 1.67, inside
    // the ball. It is not mirrored, so it stands on one side only.
    m.Cylinder(.01f, .14f, Frame, 4).At(.1f, 1.6f, 0);
    m.Sphere(.03f, Light, 6).At(.1f, 1.68f, 0);
    m.Bone(bones::Chest);
    // A lathe's points give the radius first and then the height, while the slices of a loft begin
    // with the height. Bands count from 0 between neighbouring points, so band 1 runs from 1.05 to
    // 1.22.
    m.Lathe({{.2f, .9f}, {.28f, 1.05f}, {.27f, 1.22f}, {.16f, 1.3f}}, Main, 8).Band(1, Second);
    m.Panel({.18f, .1f}, Trim).At(0, 1.1f, .27f);
    m.Bone(bones::Hips);
    m.Cylinder(.16f, .12f, Frame, 8).At(0, .86f, 0);
    m.Group(AddErrandArm).Mirror();
    m.Group(AddErrandLeg).Mirror();
}

// Tall and slender, with a swept crest and a violet visor.
constexpr humanoid::Physique Elegant{
    .hipWidth = .22f, .shoulderWidth = .5f, .shoulderHeight = 1.5f, .neckHeight = 1.6f, .armLength = .6f};

// The numbers follow from the arm of .6 in `Elegant`: the elbow is at .3, the forearm stops just
// short of the wrist, and the hand fills .60 to .72. The fingers start at .7, inside the hand, so
// that no gap shows.
void AddAuroraArm(ModelBuilder& m) {
    const Vec3 shoulder = m.Bone(bones::RightUpperArm);
    // These heights are relative to the shoulder, where At moves the whole pad; the lofts of head
    // and chest use heights above the ground instead.
    m.Loft({{-.08f, .2f, .2f}, {.06f, .22f, .2f}, {.14f, .12f, .14f}}, Second).Chamfer(.04f).At(shoulder);
    m.Limb(shoulder, shoulder - Vec3(0, .3f, 0), {.08f, .09f}, Main, 6).Taper(.8f);
    m.Sphere(.05f, Frame, 6).At(shoulder - Vec3(0, .3f, 0));
    m.Bone(bones::RightLowerArm);
    m.Limb(shoulder - Vec3(0, .3f, 0), shoulder - Vec3(0, .58f, 0), {.09f, .09f}, Main, 6)
        .Band(0, Main)
        .Taper(.7f);
    // The forearm is .09 wide, so .046 puts the light just outside its surface.
    m.Panel({.03f, .2f}, Light).At(shoulder.x + .046f, shoulder.y - .44f, 0).Yaw(90);
    m.Bone(bones::RightHand);
    m.Box({.06f, .12f, .08f}, Frame).Chamfer(.015f).At(shoulder - Vec3(0, .66f, 0));
    m.Limb(shoulder - Vec3(0, .7f, .03f), shoulder - Vec3(0, .8f, .03f), {.015f, .02f}, Second)
        .Row(3, {0, 0, .025f});
}

void AddAuroraLeg(ModelBuilder& m) {
    const Vec3 hip = m.Bone(bones::RightUpperLeg);
    m.Limb(hip, {hip.x, humanoid::KneeHeight, 0}, {.12f, .14f}, Main, 6).Taper(.75f);
    m.Sphere(.055f, Frame, 6).At(hip.x, humanoid::KneeHeight, .02f);
    m.Bone(bones::RightLowerLeg);
    m.Hull({{-.05f, .1f, .36f, .1f}, {.06f, .07f, .3f, .06f}}, Second).At(hip.x, .33f, 0).Pitch(0);
    m.Limb({hip.x, humanoid::KneeHeight, 0}, {hip.x, .13f, 0}, {.09f, .1f}, Main, 6).Taper(.7f);
    m.Bone(bones::RightFoot);
    m.Wedge({.09f, .1f, .28f}, Frame).Lean({0, 0, .04f}).On(hip.x, 0, .05f);
}

void SculptAuroraZeta(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Elegant));
    m.Shadow(.8f, .6f);
    m.Bone(bones::Head);
    m.Loft({{1.6f, .14f, .16f}, {1.7f, .21f, .24f}, {1.82f, .2f, .23f}, {1.9f, .12f, .14f}}, Main, 6)
        .Chamfer(.03f);
    m.Extrude(Symmetric({{0, -.03f}, {.1f, -.01f}, {.11f, .03f}, {0, .02f}}), .05f, Light).At(0, 1.76f, .1f);
    m.Profile({{.05f, 1.86f}, {-.1f, 2.02f}, {-.32f, 2.08f}, {-.2f, 1.95f}, {-.12f, 1.8f}}, .04f, Second);
    // Taper(0) draws the far end of each horn to a point.
    m.Limb({.1f, 1.78f, 0}, {.18f, 1.92f, -.12f}, {.03f, .05f}, Second).Taper(0).Mirror();
    m.Bone(bones::Chest);
    m.Loft({{1.12f, .22f, .16f}, {1.3f, .36f, .22f}, {1.45f, .44f, .24f}, {1.56f, .26f, .16f}}, Main, 6)
        .Band(1, Second)
        .Chamfer(.03f);
    m.Extrude(Symmetric({{0, 1.25f}, {.12f, 1.42f}, {0, 1.48f}}), .03f, Second).At(0, 0, .11f);
    m.Sphere(.04f, Light, 6).At(0, 1.36f, .14f);
    m.Bone(bones::Spine);
    // The waist spans .97 to 1.15 and so runs into the hips, which end at .98, and into the chest,
    // which begins at 1.12. The overlap hides the joints when the spine bends.
    m.Cylinder(.1f, .18f, Frame, 6).At(0, 1.06f, 0);
    m.Bone(bones::Hips);
    // The first of the blades below is set at the back, and the five go round 72 degrees apart, so
    // the front falls midway between two of them.
    m.Loft({{.86f, .26f, .18f}, {.98f, .24f, .17f}}, Main, 6).Chamfer(.02f);
    // A skirt of blades, open at the front.
    m.Box({.08f, .32f, .02f}, Second).Pitch(-14).At(0, .78f, -.12f).Around(5);
    m.Group(AddAuroraArm).Mirror();
    m.Group(AddAuroraLeg).Mirror();
}

// Hunched, with a tall crooked hat of a head, a tattered cape and long claws.
constexpr humanoid::Physique Hunched{
    .hipWidth = .28f, .shoulderWidth = .7f, .shoulderHeight = 1.5f, .neckHeight = 1.5f, .armLength = .74f};

// As on the other robots, the lengths repeat the physique: an arm of .74 bends at .37, and the
// hand hangs from the wrist at .74.
void AddWitchArm(ModelBuilder& m) {
    const Vec3 shoulder = m.Bone(bones::RightUpperArm);
    m.Loft({{-.1f, .26f, .28f}, {.08f, .3f, .3f}, {.16f, .14f, .18f}}, Second).Chamfer(.05f).At(shoulder);
    m.Cone(.04f, .18f, Light, 4).At(shoulder + Vec3(.04f, .12f, 0));
    m.Limb(shoulder, shoulder - Vec3(0, .37f, 0), {.1f, .1f}, Main, 6);
    m.Bone(bones::RightLowerArm);
    m.Limb(shoulder - Vec3(0, .37f, 0), shoulder - Vec3(0, .72f, 0), {.14f, .14f}, Main, 6)
        .Taper(.7f)
        .Band(0, Main);
    m.Panel({.04f, .2f}, Light).At(shoulder.x, shoulder.y - .55f, .07f);
    m.Bone(bones::RightHand);
    const Vec3 wrist = shoulder - Vec3(0, .74f, 0);
    m.Box({.09f, .08f, .1f}, Frame).At(wrist - Vec3(0, .04f, 0));
    m.Cone(.018f, .26f, Light, 4).Roll(180).Pitch(-15).At(wrist - Vec3(0, .06f, -.04f)).Row(3, {0, 0, .04f});
}

void AddWitchLeg(ModelBuilder& m) {
    const Vec3 hip = m.Bone(bones::RightUpperLeg);
    m.Limb(hip, {hip.x, humanoid::KneeHeight, 0}, {.14f, .16f}, Frame, 6);
    m.Bone(bones::RightLowerLeg);
    m.Limb({hip.x, humanoid::KneeHeight, 0}, {hip.x, .13f, 0}, {.16f, .18f}, Main, 6).Taper(.7f);
    m.Cone(.05f, .12f, Second, 4).Pitch(60).At(hip.x, humanoid::KneeHeight, .08f);
    m.Bone(bones::RightFoot);
    m.Box({.14f, .12f, .3f}, Main).Taper(1, .5f).Chamfer(.02f).On(hip.x, 0, .05f);
    m.Cone(.03f, .12f, Second, 4).Pitch(90).At(hip.x, .04f, .22f);
}

void SculptMurderWitch(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Hunched));
    m.Shadow(1, .8f);
    m.Bone(bones::Head);
    m.Box({.24f, .2f, .24f}, Main).Taper(.9f).Chamfer(.04f).At(0, 1.62f, .05f);
    // The head is .24 deep and sits .05 forward, which brings its front to .17; the face goes just
    // ahead of that.
    m.Decal(Symmetric({{0, -.02f}, {.1f, .02f}, {.09f, .05f}, {.02f, .02f}}), Light).At(0, 1.64f, .175f);
    m.Cylinder(.3f, .03f, Second, 8).At(0, 1.73f, .03f);
    m.Cone(.16f, .55f, Main, 8).Lean({0, 0, -.22f}).Band(0, Second).At(0, 1.74f, .03f);
    // The cape is added before the next change of bone, so it moves stiffly with the chest and not
    // with the legs.
    m.Bone(bones::Chest);
    m.Loft({{1.08f, .3f, .22f}, {1.3f, .56f, .36f, .04f}, {1.5f, .62f, .34f}, {1.58f, .3f, .2f}}, Main, 6)
        .Chamfer(.05f);
    m.Extrude(Symmetric({{0, 1.2f}, {.16f, 1.36f}, {.1f, 1.46f}, {0, 1.38f}}), .04f, Second).At(0, 0, .17f);
    m.Sphere(.05f, Light, 6).At(0, 1.32f, .2f);
    // The cape hangs in points from the shoulders.
    m.Extrude(
         {{-.34f, 1.56f}, {.34f, 1.56f}, {.44f, .56f}, {.22f, .7f}, {0, .5f}, {-.22f, .7f}, {-.44f, .56f}},
         .03f, Second)
        .At(0, 0, -.22f);
    m.Bone(bones::Spine);
    // The waist reaches from .94 to 1.14, overlapping both the hips, up to 1.04, and the chest,
    // from 1.08.
    m.Cylinder(.12f, .2f, Frame, 6).At(0, 1.04f, 0);
    m.Bone(bones::Hips);
    m.Box({.34f, .2f, .24f}, Main).Taper(.8f, 1).Chamfer(.03f).At(0, .94f, 0);
    m.Group(AddWitchArm).Mirror();
    m.Group(AddWitchLeg).Mirror();
}

}  // namespace

ModelData models::ServiceRobot() { return Built<SculptServiceRobot>(); }

// Only the body's colour varies, and it repeats after four seeds: seed 6 gives 6 % 4 = 2, sky. The
// divisor must match the length of the list.
Livery models::ServiceRobotColours(uint32_t seed) {
    const Color bodies[] = {palette::White, palette::Mint, palette::Sky, palette::Cream};
    return {bodies[seed % 4], palette::Steel, palette::Gold, palette::Slate, palette::Cyan};
}

// The material is set on the finished model, so a caller need not bring a livery as for a person.
ModelData models::AuroraZeta() {
    ModelData boss = Built<SculptAuroraZeta>();
    boss.material = Livery{palette::Silver, palette::Violet, palette::White, palette::Steel, palette::Violet}
                        .MakeMaterial();
    return boss;
}

ModelData models::MurderWitch() {
    ModelData boss = Built<SculptMurderWitch>();
    // One hue serves twice: shaded for the joints and hands, and at full strength for the eyes,
    // claws and other lights.
    constexpr Color Poison = Lerp(palette::Lime, palette::Green, .3f);
    boss.material = Livery{palette::Ink, palette::Charcoal, palette::Charcoal, Poison.Shaded(.55f), Poison}
                        .MakeMaterial();
    return boss;
}
