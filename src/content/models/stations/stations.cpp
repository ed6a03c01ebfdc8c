/*
 * Builds the stations and pick-ups from simple solids, with a sculptor for each that the makers at
 * the end pass to Built; MarketStall sends its canopy colour along. Most models stack upwards from
 * the ground, each part's foot set at the top of the one below or a little inside it, so a change
 * of one height has to be carried up through the rest. Details on a front are set slightly further
 * along +z than the surface behind them. The health pack is the exception in being built about its
 * middle.
 */
#include "content/models/stations/stations.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace {

using namespace palette;

constexpr Color DarkGold = Lerp(Gold, Brown, .35f);
constexpr Color Timber = Lerp(Brown, Orange, .35f);

void SculptCashMachine(ModelBuilder& m) {
    m.Shadow(1.6f, 1.2f);
    m.ShadeBelow(.4f);
    m.Box({1.2f, .15f, .9f}, Slate).Bevel(.03f).On(0, 0, 0);
    m.Box({1.1f, 2.1f, .8f}, Steel).Bevel(.05f).On(0, .15f, 0);
    // The cap starts at 2.1, inside the body that ends at 2.25, so no gap shows; its top is at
    // 2.4.
    m.Box({1.2f, .3f, .9f}, Gold).Bevel(.05f).On(0, 2.1f, 0);
    m.Panel({.9f, .2f}, Glow(White, .6f)).At(0, 2.25f, .455f);
    // The screen, its keypad and the slot that coins come from.
    m.Box({.8f, .55f, .1f}, Ink).Bevel(.02f).At(0, 1.55f, .42f);
    // The dark surround reaches z .47, so the lit screen at .475 lies just before it.
    m.Panel({.66f, .42f}, Glow(Sky, .8f)).At(0, 1.56f, .475f);
    m.Wedge({.7f, .18f, .3f}, Silver).Pitch(180).At(0, 1.12f, .5f);
    m.Box({.09f, .05f, .09f}, Charcoal).At(-.2f, 1.18f, .55f).Row(4, {.13f, 0, 0});
    m.Box({.6f, .06f, .08f}, Glow(Gold, .9f)).At(0, .8f, .44f);
    // Half an outline is given and Symmetric supplies the other side. The body's front is at .4.
    m.Decal(Symmetric({{0, .16f}, {.12f, .1f}, {.12f, -.1f}, {0, -.16f}}), Gold).At(0, 1.95f, .405f);
}

void AddVendor(ModelBuilder& m) {
    // The body begins at height 1, since the counter, 1.18 tall with its top, hides what would be
    // below.
    m.Loft({{1.f, .34f, .22f}, {1.3f, .4f, .26f}, {1.55f, .36f, .22f}}, Coral).Bevel(.03f);
    m.Sphere(.15f, Cream, 7).At(0, 1.75f, 0);
    m.Dome(.16f, Brown, 7).At(0, 1.78f, -.02f);
    m.Limb({.2f, 1.5f, 0}, {.25f, 1.25f, .3f}, {.08f, .08f}, Coral).Mirror();
    m.Sphere(.05f, Cream, 5).At(.25f, 1.25f, .32f).Mirror();
    m.Box({.38f, .35f, .03f}, White).At(0, 1.2f, .13f);
}

void SculptFoodStand(ModelBuilder& m) {
    m.Shadow(3.4f, 2.4f);
    m.ShadeBelow(.5f);
    m.Box({3, 1.1f, .9f}, White).Bevel(.04f).On(0, 0, .5f);
    // The counter's top ends at 1.18, which is where the food below is set down. The burger stacks
    // from there: 1.18, 1.26, then 1.33.
    m.Box({3.1f, .08f, 1}, DarkGold).On(0, 1.1f, .5f);
    m.Panel({2.6f, .4f}, Gold).At(0, .6f, .96f);
    m.Box({.12f, 1.8f, .12f}, Steel).On(1.45f, 1.1f, .9f).Mirror();
    m.Box({3, 1.5f, .15f}, Cream).On(0, 0, -.9f);
    m.Wedge({3.3f, .5f, 2.2f}, Red).Pitch(180).At(0, 3.05f, 0);
    m.Box({3.3f, .14f, .1f}, Gold).At(0, 2.8f, 1.1f);
    // A burger and a drink on the counter, so that anyone sees what is sold.
    m.Cylinder(.18f, .08f, Sand, 8).On(-.7f, 1.18f, .6f);
    m.Cylinder(.19f, .07f, Brown, 8).On(-.7f, 1.26f, .6f);
    m.Dome(.18f, Sand, 8).At(-.7f, 1.33f, .6f);
    m.Cylinder(.08f, .28f, Red, 6).Taper(1.2f).On(.7f, 1.18f, .6f);
    m.Group(AddVendor).At(0, 0, -.3f);
    // The sign: a green cross, for health.
    m.Box({.8f, .8f, .08f}, White).Bevel(.04f).At(0, 3.55f, .3f);
    // The cross's arms reach z .37 and the board .34, so the green stands out from the white.
    m.Box({.5f, .16f, .1f}, Green).At(0, 3.55f, .32f);
    m.Box({.16f, .5f, .1f}, Green).At(0, 3.55f, .32f);
}

void SculptEnergyCharger(ModelBuilder& m) {
    m.Shadow(1.4f, 1.4f);
    m.ShadeBelow(.4f);
    m.Cylinder(.6f, .2f, Slate, 8).On(0, 0, 0);
    // The pillar narrows to .8 of its width at the top. At the bolt's height of 1.6 its radius is
    // about .36, so the bolt at .4 clears it.
    m.Cylinder(.42f, 2.1f, Steel, 8).Taper(.8f).On(0, .2f, 0);
    m.Cylinder(.45f, .25f, Gold, 8).On(0, 2.3f, 0);
    m.Sphere(.25f, Glow(Cyan, .9f), 8).At(0, 2.7f, 0);
    // The bolt down its front, and the plug on its cable.
    m.Decal({{.05f, .35f}, {-.14f, -.02f}, {0, -.02f}, {-.06f, -.35f}, {.14f, .06f}, {0, .06f}},
            Glow(Gold, .8f))
        .At(0, 1.6f, .4f);
    m.Box({.3f, .3f, .12f}, Ink).Bevel(.03f).At(0, 1, .37f);
    // The cable leaves the socket's front and ends inside the plug, which hides the join.
    m.Limb({0, 1, .45f}, {.25f, .6f, .55f}, {.05f, .05f}, Charcoal, 4);
    m.Box({.12f, .2f, .1f}, Orange).At(.25f, .55f, .55f);
}

void SculptChest(ModelBuilder& m) {
    m.Shadow(1.3f, .9f);
    m.Box({1.1f, .5f, .7f}, Timber).Bevel(.03f).On(0, 0, 0);
    // The lid rests on the box's top at .5 and arches from .02 at its front and back edges to .3
    // along the middle.
    m.Hull({{-.35f, 1.1f, .02f, .5f}, {0, 1.1f, .3f, .5f}, {.35f, 1.1f, .02f, .5f}}, Brown, 4);
    // The straps are .82 tall and .74 deep, so they just enclose the lid's peak at .8 and the
    // box's depth of .7.
    m.Box({.12f, .82f, .74f}, Gold).On(-.38f, 0, 0).Mirror();
    m.Box({.2f, .22f, .06f}, Gold).At(0, .48f, .37f);
}

void SculptJumpPad(ModelBuilder& m) {
    m.Shadow(1.8f, 1.8f);
    m.Cylinder(.8f, .15f, Slate, 10).On(0, 0, 0);
    m.Cylinder(.65f, .15f, Gold, 10).On(0, .15f, 0);
    m.Cone(.25f, .35f, Glow(Gold, .7f), 4).On(0, .3f, 0);
}

void SculptHealthPack(ModelBuilder& m) {
    m.Shadow(.8f, .8f);
    m.Box({.7f, .5f, .5f}, White).Bevel(.06f).At(0, 0, 0);
    // The pack floats and can be seen from behind, so the cross is put on both faces, half sunk
    // into them at .25.
    for (float z : {.255f, -.255f}) {
        m.Box({.3f, .09f, .02f}, Red).At(0, 0, z);
        m.Box({.09f, .3f, .02f}, Red).At(0, 0, z);
    }
    m.Box({.3f, .02f, .09f}, Red).At(0, .255f, 0);
    m.Box({.09f, .02f, .3f}, Red).At(0, .255f, 0);
    m.Box({.3f, .06f, .06f}, Glow(Green, .6f)).At(0, .3f, 0);
}

void SculptMarketStall(ModelBuilder& m, Color canopy) {
    m.Shadow(3.2f, 2.2f);
    m.ShadeBelow(.4f);
    m.Box({3, .9f, 1.2f}, Timber).Bevel(.03f).On(0, 0, 0);
    m.Box({.1f, 2.6f, .1f}, Brown).On(1.45f, 0, .55f).Mirror();
    // Mirror covers left and right alone, so the back posts need a line of their own.
    m.Box({.1f, 2.6f, .1f}, Brown).On(1.45f, 0, -.55f).Mirror();
    m.Wedge({3.2f, .4f, 1.6f}, White).Pitch(180).At(0, 2.8f, 0);
    // The stripes are .02 deeper than the white canopy, so their ends show at its front and back
    // edges.
    m.Box({.45f, .06f, 1.62f}, canopy).At(-1.05f, 3.02f, 0).Row(3, {1.05f, 0, 0});
    m.Box({.8f, .25f, .5f}, Sand).On(-.9f, .9f, .2f).Row(3, {.9f, 0, 0});
    m.Sphere(.13f, Orange, 5).At(-1.05f, 1.2f, .2f).Row(3, {.15f, 0, 0});
    m.Sphere(.13f, Lime, 5).At(-.15f, 1.2f, .2f).Row(3, {.15f, 0, 0});
    m.Sphere(.13f, Red, 5).At(.75f, 1.2f, .2f).Row(3, {.15f, 0, 0});
}

}  // namespace

ModelData models::CashMachine() { return Built<SculptCashMachine>(); }
ModelData models::FoodStand() { return Built<SculptFoodStand>(); }
ModelData models::EnergyCharger() { return Built<SculptEnergyCharger>(); }
ModelData models::Chest() { return Built<SculptChest>(); }
ModelData models::JumpPad() { return Built<SculptJumpPad>(); }
ModelData models::HealthPack() { return Built<SculptHealthPack>(); }
ModelData models::MarketStall(Color canopy) { return Built<SculptMarketStall>(canopy); }
