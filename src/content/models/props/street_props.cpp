/*
 * Builds the crate, tree, lamp, bench and hydrant from simple solids, one sculptor for each, which
 * the makers at the end pass to Built. The crate is modelled about its centre, and the others rise
 * from the ground at height 0. Parts that recur are made once, then mirrored, set in rows or
 * carried round an axis.
 */
#include "content/models/props/street_props.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;

constexpr Color Timber = Lerp(Brown, Orange, .35f);

// One face, modelled looking along +z. The slats sit at .453, just clear of the box's face at .45,
// so that the two don't flicker.
void AddCrateSide(ModelBuilder& m) {
    m.Panel({.8f, .015f}, Brown).At(0, 0, .453f).Row(3, {0, .19f, 0});
    m.Box({.12f, 1.1f, .035f}, Timber).Open().Without(Back).Roll(45).At(0, 0, .46f);
}

void SculptCrate(ModelBuilder& m) {
    // Adds a new batten at each call and returns it for placing. It is .7 long, to end just inside
    // the corner blocks.
    const auto batten = [&]() -> Shape& { return m.Box({.12f, .7f, .12f}, Timber).Open(); };
    m.Shadow(1.5f, 1.5f);
    m.Box(Vec3(.9f), Sand);
    m.Group(AddCrateSide).Around(4);
    // Pitching the same face by 90 degrees and copying it about the x axis covers the top and
    // bottom.
    m.Group(AddCrateSide).Pitch(90).Around(2, axis::Right);
    batten().At(.43f, 0, .43f).Around(4);
    // Two rails, at .43 above and below the centre, on four sides make eight edges; the uprights
    // above make the other four.
    batten().Roll(90).At(0, 0, .43f).Row(2, {0, .86f, 0}).Around(4);
    m.Box(Vec3(.16f), Steel).At(.42f, 0, .42f).Row(2, {0, .84f, 0}).Around(4);
}

void SculptTree(ModelBuilder& m) {
    m.Shadow(3.6f, 3.6f);
    m.ShadeBelow(4.5f);
    m.Lathe({{.36f, 0}, {.22f, .45f}, {.16f, 3}}, Brown, 5);
    m.Limb({0, 1.7f, 0}, {.9f, 2.9f, .3f}, {.2f, .2f}, Brown, 3).Taper(.6f);
    m.Sphere(1.45f, Lime, 7).Scale({1, .9f, 1}).Roll(12).At(-.1f, 4.15f, 0);
    m.Sphere(1, Lerp(Lime, Green, .5f), 6).Pitch(25).At(1.05f, 3.3f, .35f);
    m.Sphere(1.05f, Green, 6).Roll(30).At(-.9f, 3.2f, .5f);
    m.Sphere(.95f, Lerp(Lime, Green, .7f), 6).Pitch(-20).At(0, 3.3f, -1);
}

void SculptStreetLamp(ModelBuilder& m) {
    const Outline arm{{-.05f, 4.45f}, {.15f, 4.9f}, {.6f, 5.05f},  {1.15f, 4.95f},
                      {1.15f, 4.85f}, {.6f, 4.94f}, {.22f, 4.81f}, {.05f, 4.45f}};
    m.Shadow(.8f, .8f);
    m.Lathe({{.19f, 0}, {.15f, .7f}, {.08f, .9f}, {.055f, 4.5f}}, Slate, 6).Band(1, Silver);
    m.Profile(arm, .09f, Slate);
    m.Cone(.36f, .26f, Slate, 6).At(0, 4.8f, 1.1f);
    // Rolled over so that the glowing dome bulges downwards from the shade.
    m.Dome(.24f, Glow(Cream), 6).Roll(180).At(0, 4.67f, 1.1f);
}

void SculptBench(ModelBuilder& m) {
    m.Shadow(2.3f, 1);
    m.Box({1.9f, .05f, .14f}, Timber).At(0, .46f, .06f).Row(3, {0, 0, .165f});
    // The row comes before the pitch, so both slats lean back as one plane instead of each tilting
    // in place.
    m.Box({1.9f, .15f, .05f}, Timber).Row(2, {0, .19f, 0}).Pitch(-12).At(0, .76f, -.21f);
    const Outline end{{.3f, 0},   {.27f, .44f}, {-.19f, .44f}, {-.27f, .92f}, {-.33f, .92f}, {-.25f, .4f},
                      {-.32f, 0}, {-.24f, 0},   {-.16f, .35f}, {.19f, .35f},  {.22f, 0}};
    m.Profile(end, .07f, Slate).At(.75f, 0, 0).Mirror();
}

void SculptHydrant(ModelBuilder& m) {
    m.Shadow(.7f, .7f);
    m.ShadeBelow(.5f);
    m.Lathe({{.2f, 0}, {.2f, .06f}, {.135f, .09f}, {.135f, .6f}}, Red, 6);
    m.Cylinder(.18f, .05f, White, 6).At(0, .61f, 0);
    m.Dome(.15f, Red, 6).At(0, .635f, 0);
    m.Box(Vec3(.07f), White).At(0, .8f, 0);
    // One cylinder .46 long passes right through the barrel and shows as an outlet on both sides.
    m.Cylinder(.06f, .46f, White, 6).Roll(90).At(0, .45f, 0);
    m.Cylinder(.08f, .1f, White, 6).Inlay(Up, .045f, Steel).Pitch(90).At(0, .38f, .16f);
}

}  // namespace

ModelData models::Crate() { return Built<SculptCrate>(); }
ModelData models::Tree() { return Built<SculptTree>(); }
ModelData models::StreetLamp() { return Built<SculptStreetLamp>(); }
ModelData models::Bench() { return Built<SculptBench>(); }
ModelData models::Hydrant() { return Built<SculptHydrant>(); }
