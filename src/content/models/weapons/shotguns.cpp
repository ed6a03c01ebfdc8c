#include "content/models/kit/model_builder.h"
#include "content/models/weapons/gun_parts.h"
#include "content/models/weapons/weapons.h"

namespace {

using namespace palette;
using namespace gun_parts;

// A long barrel over its magazine tube, and the wooden pump that the left hand works.
void SculptPumpShotgun(ModelBuilder& m) {
    m.Box({.045f, .07f, .2f}, Charcoal).Chamfer(.01f).At(0, .065f, .05f);
    m.Box({.047f, .012f, .14f}, Accent).At(0, .05f, .05f);
    Barrel(m, {0, .085f, .15f}, .5f, .014f);
    m.Cylinder(.013f, .42f, Slate, 6).Pitch(90).At(0, .05f, .36f);
    m.Box({.05f, .045f, .16f}, Wood).Chamfer(.012f).At(0, .052f, .32f);
    m.Box({.052f, .006f, .12f}, Brown).Row(4, {0, .01f, 0}).At(0, .052f, .32f);
    IronSights(m, .1f, .0f, .64f);
    Trigger(m, .03f);
    m.Box({.03f, .08f, .04f}, Wood).Pitch(30).At(0, .0f, -.04f);
    Stock(m, .065f, .36f, Wood);
}

// Two barrels side by side, broken open at a hinge, with a wooden stock.
void SculptDoubleBarrel(ModelBuilder& m) {
    m.Box({.05f, .055f, .12f}, Silver).Chamfer(.01f).At(0, .065f, .04f);
    Barrel(m, {.016f, .075f, .1f}, .55f, .015f);
    Barrel(m, {-.016f, .075f, .1f}, .55f, .015f);
    m.Box({.012f, .006f, .55f}, Slate).At(0, .092f, .375f);
    m.Box({.052f, .03f, .22f}, Wood).Chamfer(.01f).At(0, .052f, .24f);
    m.Box({.054f, .01f, .06f}, Accent).At(0, .058f, .01f);
    Trigger(m, .035f);
    m.Box({.032f, .09f, .042f}, Wood).Pitch(28).At(0, .0f, -.04f);
    Stock(m, .07f, .34f, Wood);
}

// Black, with a box magazine, a pistol grip and a ventilated shroud: the automatic one.
void SculptCombatShotgun(ModelBuilder& m) {
    m.Box({.05f, .08f, .28f}, Polymer).Chamfer(.012f).At(0, .07f, .06f);
    m.Box({.052f, .014f, .24f}, Accent).At(0, .05f, .06f);
    m.Box({.04f, .12f, .07f}, Charcoal).Chamfer(.01f).Pitch(-8).At(0, -.03f, .13f);
    m.Box({.052f, .05f, .34f}, Steel).Chamfer(.01f).At(0, .09f, .37f);
    m.Box({.054f, .014f, .03f}, Ink).Row(5, {0, 0, .06f}).At(0, .09f, .37f);
    Barrel(m, {0, .09f, .54f}, .05f, .016f, Ink);
    m.Box({.02f, .012f, .22f}, Ink).At(0, .118f, .06f);
    Handle(m, .04f, .12f, Polymer);
    Trigger(m, .035f);
    Stock(m, .075f, .3f, Polymer);
}

}  // namespace

models::HeldModel models::PumpShotgun() {
    return {"PumpShotgun", Built<SculptPumpShotgun>(), {0, .085f, .65f}, {0, .04f, .33f}};
}
models::HeldModel models::DoubleBarrel() {
    return {"DoubleBarrel", Built<SculptDoubleBarrel>(), {0, .075f, .65f}, {0, .04f, .25f}};
}
models::HeldModel models::CombatShotgun() {
    return {"CombatShotgun", Built<SculptCombatShotgun>(), {0, .09f, .59f}, {0, .06f, .36f}};
}
