/*
 * Sculpts three long guns out of simple solids and hands each out as a mesh with a name, a muzzle
 * point and a place for the left hand. A sculpting function lays its parts round the origin with
 * the barrel along +z, and the matching function at the end runs it through Built. The two points
 * are typed in by hand, so moving a barrel or a front grip means changing them as well.
 */
#include "content/models/kit/model_builder.h"
#include "content/models/weapons/gun_parts.h"
#include "content/models/weapons/weapons.h"

namespace {

using namespace palette;
using namespace gun_parts;

// The banana magazine, wooden furniture, a gas tube over the barrel.
void SculptAssaultRifle(ModelBuilder& m) {
    m.Box({.045f, .06f, .3f}, Steel).Chamfer(.01f).At(0, .07f, .05f);
    m.Box({.047f, .01f, .24f}, Accent).At(0, .055f, .05f);
    m.Box({.048f, .048f, .22f}, Wood).Chamfer(.012f).At(0, .07f, .31f);
    m.Cylinder(.012f, .2f, Slate, 6).Pitch(90).At(0, .107f, .32f);
    Barrel(m, {0, .07f, .42f}, .2f, .011f);
    m.Box({.008f, .035f, .012f}, Slate).On(0, .07f, .57f);
    // Two straight boxes make the magazine's curve: the lower one tilts by 38 degrees instead of
    // 18 and sits .04 further forward.
    m.Box({.028f, .1f, .045f}, Slate).Pitch(-18).At(0, -.01f, .14f);
    m.Box({.028f, .1f, .045f}, Slate).Pitch(-38).At(0, -.09f, .18f);
    Handle(m, .04f, .1f, Wood);
    Trigger(m, .04f);
    Stock(m, .07f, .38f, Wood);
}

// A long barrel, a scope with its bells, a bolt handle and folded bipod legs.
void SculptSniperRifle(ModelBuilder& m) {
    m.Box({.045f, .06f, .28f}, Charcoal).Chamfer(.01f).At(0, .07f, .05f);
    m.Box({.05f, .055f, .3f}, Lerp(Sand, Brown, .3f)).Chamfer(.012f).At(0, .065f, .32f);
    m.Box({.052f, .01f, .26f}, Accent).At(0, .05f, .3f);
    Barrel(m, {0, .08f, .2f}, .72f, .012f);
    m.Box({.03f, .018f, .03f}, Slate).Row(2, {0, 0, .14f}).At(0, .11f, .05f);
    // Pitched by 90 degrees, the profile's second number runs along z, so the scope reaches from
    // .02 - .11 = -.09 to .02 + .15 = .17.
    m.Lathe({{.026f, -.11f}, {.026f, -.08f}, {.017f, -.05f}, {.017f, .07f}, {.03f, .11f}, {.03f, .15f}}, Ink,
            8)
        .Pitch(90)
        .At(0, .14f, .02f);
    // The lens sits .001 beyond the scope's end at .17, because two faces in one plane would
    // flicker.
    m.Disc(.026f, Glow(Sky, .6f), 8).At(0, .14f, .171f);
    m.Box({.01f, .01f, .05f}, Silver).Yaw(90).At(.045f, .08f, -.04f);
    m.Sphere(.012f, Silver, 6).At(.07f, .08f, -.04f);
    m.Limb({.02f, .05f, .55f}, {.03f, .04f, .75f}, {.012f, .012f}, Slate).Mirror();
    Handle(m, .04f, .1f, Polymer);
    Trigger(m, .04f);
    Stock(m, .07f, .36f, Lerp(Sand, Brown, .3f));
}

// A tube over the shoulder with its warhead on the front, two grips under it and a sight on the side.
void SculptRocketLauncher(ModelBuilder& m) {
    m.Cylinder(.035f, .95f, Lerp(Green, Slate, .55f), 8)
        .Band(0, Lerp(Green, Slate, .55f))
        .Pitch(90)
        .At(0, .1f, .12f);
    m.Cylinder(.05f, .18f, Wood, 8).Pitch(90).At(0, .1f, .02f);
    m.Lathe({{.035f, -.22f}, {.05f, -.18f}, {.045f, -.14f}}, Charcoal, 8).Pitch(90).At(0, .1f, .12f);
    // The profile closes to a point at .26, which puts the nose at .59 + .26 = .85, the tip that
    // RocketLauncher returns.
    m.Lathe({{.02f, 0}, {.06f, .05f}, {.065f, .12f}, {.04f, .2f}, {0, .26f}}, Lerp(Green, Slate, .3f), 8)
        .Band(2, Accent)
        .Pitch(90)
        .At(0, .1f, .59f);
    m.Box({.02f, .05f, .07f}, Ink).At(.045f, .14f, .18f);
    m.Box({.006f, .03f, .006f}, Accent).At(0, .15f, .5f);
    Handle(m, .06f, .1f, Polymer);
    Trigger(m, .055f);
    m.Box({.03f, .09f, .035f}, Polymer).Pitch(10).At(0, .02f, .25f);
}

}  // namespace

models::HeldModel models::AssaultRifle() {
    // The muzzle is the barrel's start plus its length, .42 + .2 = .62, at the barrel's own height
    // of .07.
    return {"AssaultRifle", Built<SculptAssaultRifle>(), {0, .07f, .62f}, {0, .05f, .3f}};
}
models::HeldModel models::SniperRifle() {
    // Here the barrel gives .2 + .72 = .92.
    return {"SniperRifle", Built<SculptSniperRifle>(), {0, .08f, .92f}, {0, .05f, .32f}};
}
models::HeldModel models::RocketLauncher() {
    // The left hand goes to the centre of the front grip's box.
    return {"RocketLauncher", Built<SculptRocketLauncher>(), {0, .1f, .85f}, {0, .02f, .25f}};
}
