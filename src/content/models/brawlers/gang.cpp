#include "content/models/brawlers/brawlers.h"
#include "content/models/characters/humanoid.h"
#include "content/models/kit/model_builder.h"

namespace {

using namespace livery;
using namespace facing;

// The kind's colour, lit a little from within so that it keeps its hue in the street's dark.
constexpr Paint Lit(Paint paint, float strength = .22f) { return Glow(paint, strength); }

// Slight, a little hunched in the hood.
constexpr humanoid::Physique Slight{
    .hipWidth = .22f, .shoulderWidth = .46f, .shoulderHeight = 1.42f, .neckHeight = 1.52f, .armLength = .54f};
// Huge in the shoulders, the head sunk between them.
constexpr humanoid::Physique Heavy{
    .hipWidth = .32f, .shoulderWidth = .84f, .shoulderHeight = 1.5f, .neckHeight = 1.5f, .armLength = .62f};
// A short body on the shared legs, which look the longer for it.
constexpr humanoid::Physique Lean{
    .hipWidth = .21f, .shoulderWidth = .44f, .shoulderHeight = 1.38f, .neckHeight = 1.48f, .armLength = .53f};
constexpr humanoid::Physique Towering{
    .hipWidth = .3f, .shoulderWidth = .72f, .shoulderHeight = 1.52f, .neckHeight = 1.58f, .armLength = .6f};

// A fist and its wrist, hanging below `wrist`.
void AddFist(ModelBuilder& m, Vec3 wrist, float size, Paint paint) {
    m.Box({size, size * 1.2f, size * 1.05f}, paint).Chamfer(size * .25f).At(wrist).At(0, -size * .7f, 0);
}

// Plates round the bones of a limb: upper from `top`, lower from its elbow or knee, boots or fists at the
// end.
struct LimbLook {
    float upper;
    float lower;
    Paint upperPaint;
    Paint lowerPaint;
};

void AddArm(ModelBuilder& m, LimbLook look, float fist, Paint fistPaint) {
    const Vec3 shoulder = m.Bone(bones::RightUpperArm);
    m.Sphere(look.upper * .6f, Frame, 6).At(shoulder);
    m.Limb({0, -.02f, 0}, {0, -.27f, 0}, {look.upper, look.upper}, look.upperPaint).Taper(.85f).At(shoulder);
    const Vec3 elbow = m.Bone(bones::RightLowerArm);
    m.Limb({0, 0, 0}, {0, -.25f, 0}, {look.lower, look.lower}, look.lowerPaint).Taper(.8f).At(elbow);
    AddFist(m, m.Bone(bones::RightHand), fist, fistPaint);
}

void AddLeg(ModelBuilder& m, LimbLook look, Paint bootPaint, float bootWidth) {
    const Vec3 hip = m.Bone(bones::RightUpperLeg);
    m.Limb({0, .02f, 0}, {0, -.38f, 0}, {look.upper, look.upper * 1.05f}, look.upperPaint).Taper(.8f).At(hip);
    const Vec3 knee = m.Bone(bones::RightLowerLeg);
    m.Sphere(look.lower * .55f, Frame, 6).At(knee);
    m.Limb({0, -.02f, 0}, {0, -.36f, 0}, {look.lower, look.lower * 1.05f}, look.lowerPaint)
        .Taper(.75f)
        .At(knee);
    const Vec3 ankle = m.Bone(bones::RightFoot);
    m.Box({bootWidth, .13f, .32f}, bootPaint).Taper(.85f, 1).Chamfer(.03f).On(ankle.x, 0, .05f);
}

// The thug: a hood over a small dark face with two gold eyes, a loose hoodie to the hips, baggy trousers.
void SculptThug(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Slight));
    m.Shadow(.9f, .8f);

    m.Bone(bones::Head);
    const Slices hood{{1.5f, .3f, .3f, -.03f},
                      {1.64f, .34f, .36f, -.02f},
                      {1.8f, .3f, .34f, -.04f},
                      {1.9f, .16f, .2f, -.07f}};
    m.Loft(hood, Lit(Main, .35f), 6).Chamfer(.04f);
    m.Box({.2f, .18f, .06f}, palette::Ink).At(0, 1.65f, .15f);
    m.Box({.05f, .02f, .02f}, Light).At(.05f, 1.68f, .185f).Mirror();
    // The hood's peak over the face.
    m.Wedge({.26f, .05f, .1f}, Main).Pitch(180).At(0, 1.77f, .16f);

    m.Bone(bones::Chest);
    const Slices hoodie{{1.12f, .42f, .3f}, {1.3f, .48f, .32f, .01f}, {1.46f, .5f, .3f}, {1.54f, .3f, .22f}};
    m.Loft(hoodie, Lit(Main, .35f), 6).Chamfer(.04f);
    m.Box({.22f, .1f, .04f}, Second).At(0, 1.2f, .165f);
    m.Limb({.06f, 1.52f, .12f}, {.07f, 1.34f, .16f}, {.012f, .012f}, Trim).Mirror();
    m.Bone(bones::Spine);
    m.Cylinder(.17f, .16f, Second, 6).At(0, 1.02f, 0);
    m.Bone(bones::Hips);
    m.Loft({{.78f, .38f, .26f}, {.96f, .36f, .25f}}, Second, 6).Chamfer(.03f);

    m.Group(AddArm, LimbLook{.12f, .1f, Lit(Main, .35f), Lit(Main, .35f)}, .09f, Frame).Mirror();
    m.Group(AddLeg, LimbLook{.15f, .13f, Lit(Second), Lit(Second)}, Paint(palette::White), .13f).Mirror();
}

// The bruiser: a small head in a steel cap, great rounded shoulder plates, a barrel chest, heavy fists.
void SculptBruiser(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Heavy));
    m.Shadow(1.3f, 1);

    m.Bone(bones::Head);
    m.Loft({{1.5f, .22f, .24f}, {1.62f, .26f, .27f}, {1.74f, .2f, .22f, -.01f}}, Frame, 6).Chamfer(.04f);
    m.Box({.24f, .06f, .05f}, Light).At(0, 1.64f, .12f);
    m.Box({.22f, .1f, .1f}, Second).Taper(1.2f, 1).At(0, 1.52f, .1f);

    m.Bone(bones::Chest);
    const Slices barrel{{1.1f, .5f, .38f}, {1.3f, .76f, .5f, .02f}, {1.48f, .84f, .48f}, {1.58f, .5f, .32f}};
    m.Loft(barrel, Lit(Main), 6).Chamfer(.07f);
    m.Box({.5f, .06f, .08f}, Trim).At(0, 1.26f, .25f);
    for (const float side : {1.f, -1.f}) {
        m.Dome(.27f, Lit(Main), 8).Scale({1.1f, .8f, 1}).Roll(-side * 18).At(side * .5f, 1.52f, 0);
        m.Cylinder(.28f, .04f, Trim, 8).Scale({1.1f, 1, 1}).Roll(-side * 18).At(side * .5f, 1.52f, 0);
        m.Cone(.05f, .12f, Trim, 4).At(side * .56f, 1.68f, 0);
    }
    m.Bone(bones::Spine);
    m.Cylinder(.26f, .2f, Frame, 6).At(0, 1.0f, 0);
    m.Bone(bones::Hips);
    m.Loft({{.76f, .5f, .34f}, {.96f, .48f, .34f}}, Second, 6).Chamfer(.04f);
    m.Box({.52f, .07f, .36f}, Trim).At(0, .95f, 0);

    m.Group(AddArm, LimbLook{.2f, .19f, Main, Second}, .17f, Frame).Mirror();
    m.Group(AddLeg, LimbLook{.2f, .17f, Frame, Second}, Second, .18f).Mirror();
}

// The kicker: a smooth white mask with a green slit, a lean grey suit, green stripes down the long legs.
void SculptKicker(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Lean));
    m.Shadow(.9f, .9f);

    m.Bone(bones::Head);
    m.Loft({{1.48f, .2f, .23f}, {1.62f, .24f, .27f}, {1.76f, .2f, .24f, -.01f}, {1.82f, .1f, .14f, -.02f}},
           Main, 6)
        .Chamfer(.04f);
    m.Loft({{1.5f, .2f, .08f, .11f}, {1.64f, .23f, .1f, .11f}, {1.76f, .18f, .08f, .1f}}, Trim, 6)
        .Chamfer(.02f);
    m.Box({.17f, .025f, .02f}, Light).At(0, 1.66f, .165f);
    // The mask's tie, trailing behind.
    m.Limb({0, 1.68f, -.12f}, {.04f, 1.56f, -.3f}, {.03f, .006f}, Second).Taper(.5f);

    m.Bone(bones::Chest);
    m.Loft({{1.1f, .34f, .24f}, {1.28f, .42f, .26f}, {1.42f, .46f, .24f}, {1.5f, .26f, .18f}}, Main, 6)
        .Chamfer(.04f);
    m.Limb({.16f, 1.44f, .1f}, {-.12f, 1.14f, .12f}, {.05f, .01f}, Second);
    m.Bone(bones::Spine);
    m.Cylinder(.14f, .16f, Frame, 6).At(0, 1.0f, 0);
    m.Box({.32f, .05f, .24f}, Second).At(0, .98f, 0);
    m.Bone(bones::Hips);
    m.Loft({{.82f, .3f, .22f}, {.96f, .3f, .22f}}, Main, 6).Chamfer(.03f);

    m.Group(AddArm, LimbLook{.1f, .09f, Main, Main}, .085f, Frame).Mirror();
    m.Group(AddLeg, LimbLook{.13f, .11f, Main, Main}, Second, .12f).Mirror();
    // Stripes down the outside of each leg.
    const auto stripes = [](ModelBuilder& b) {
        const Vec3 hip = b.Bone(bones::RightUpperLeg);
        b.Box({.02f, .36f, .04f}, Glow(Second, .45f)).At(hip).At(.075f, -.2f, 0);
        const Vec3 knee = b.Bone(bones::RightLowerLeg);
        b.Box({.02f, .34f, .04f}, Glow(Second, .45f)).At(knee).At(.065f, -.18f, 0);
    };
    m.Group(stripes).Mirror();
}

// The boss: a horned helm with glowing eyes, armour over the chest and shoulders, a long coat split behind.
void SculptBoss(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Towering));
    m.Shadow(1.2f, 1.1f);

    m.Bone(bones::Head);
    m.Loft({{1.56f, .24f, .26f}, {1.7f, .28f, .3f}, {1.86f, .22f, .26f, -.02f}}, Main, 6).Chamfer(.05f);
    m.Extrude(Symmetric({{0, -.03f}, {.12f, 0}, {.13f, .04f}, {0, .02f}}), .04f, palette::Ink)
        .At(0, 1.72f, .14f);
    m.Box({.055f, .025f, .02f}, Glow(Light)).At(.055f, 1.73f, .165f).Mirror();
    m.Cone(.04f, .2f, Trim, 4).Roll(-30).At(.12f, 1.86f, 0).Mirror();

    m.Bone(bones::Chest);
    const Slices plate{
        {1.14f, .46f, .34f}, {1.34f, .66f, .44f, .02f}, {1.5f, .72f, .42f}, {1.6f, .44f, .28f}};
    m.Loft(plate, Main, 6).Chamfer(.06f);
    m.Extrude(Symmetric({{0, 1.22f}, {.2f, 1.36f}, {.22f, 1.5f}, {0, 1.46f}}), .06f, Glow(Trim, .4f))
        .At(0, 0, .2f);
    for (const float side : {1.f, -1.f}) {
        m.Loft({{-.08f, .3f, .34f}, {.08f, .32f, .36f}, {.16f, .2f, .24f}}, Main, 6)
            .Chamfer(.05f)
            .Roll(-side * 20)
            .At(side * .42f, 1.5f, 0);
        m.Box({.3f, .03f, .3f}, Glow(Trim, .4f)).Roll(-side * 20).At(side * .44f, 1.57f, 0);
    }
    // The coat: a high collar, and two long tails from the waist to the shins.
    m.Loft({{1.5f, .5f, .36f, -.04f}, {1.7f, .56f, .4f, -.08f}}, Lit(Second, .32f), 6).Open().Without(Front);
    m.Bone(bones::Spine);
    m.Cylinder(.22f, .22f, Frame, 6).At(0, 1.02f, 0);
    m.Bone(bones::Hips);
    m.Loft({{.8f, .44f, .3f}, {.98f, .44f, .3f}}, Second, 6).Chamfer(.03f);
    m.Box({.46f, .07f, .32f}, Trim).At(0, .96f, 0);
    for (const float side : {1.f, -1.f}) {
        m.Box({.26f, .74f, .05f}, Lit(Second, .32f))
            .Taper(1.25f, 1)
            .Pitch(180)
            .Yaw(side * 8)
            .At(side * .13f, .6f, -.2f);
        m.Box({.16f, .62f, .05f}, Lit(Second, .32f))
            .Taper(1.2f, 1)
            .Pitch(180)
            .Yaw(side * 70)
            .At(side * .24f, .62f, .02f);
    }

    m.Group(AddArm, LimbLook{.17f, .16f, Second, Main}, .14f, Frame).Mirror();
    m.Group(AddLeg, LimbLook{.18f, .16f, Frame, Main}, Frame, .17f).Mirror();
}

}  // namespace

ModelData models::Thug(const Livery& skin) { return Liveried<SculptThug>(skin); }
ModelData models::Bruiser(const Livery& skin) { return Liveried<SculptBruiser>(skin); }
ModelData models::Kicker(const Livery& skin) { return Liveried<SculptKicker>(skin); }
ModelData models::GangBoss(const Livery& skin) { return Liveried<SculptBoss>(skin); }
