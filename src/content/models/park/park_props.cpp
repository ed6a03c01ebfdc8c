/*
 * Sculpts the park's furniture and grounds, each by a function of its own that `Built` runs. Props
 * stand on the ground about their origin. Ground cover is flat sheets laid by `Lay`, stacked in
 * multiples of `Proud` so that no two colours share a height and flicker; a new layer needs a free
 * multiple between what it covers and what covers it.
 */
#include "content/models/park/park_props.h"

#include "content/models/buildings/fittings.h"
#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;
using fittings::Proud;

constexpr Color Water = Lerp(Sky, Teal, .35f);
constexpr Color Stone = Lerp(Silver, Cream, .5f);
constexpr Color Timber = Lerp(Brown, Orange, .35f);
constexpr Color Grass = Lerp(Lime, Green, .15f);

// Flat on the ground, `height` up.
Placement& Lay(Placement& flat, float height) { return flat.Pitch(-90).At(0, height, 0); }

void SculptFountain(ModelBuilder& m) {
    constexpr float Rim = models::FountainRadius;
    m.Shadow(2 * Rim, 2 * Rim);
    m.Lathe({{Rim, 0}, {Rim, .55f}, {Rim - .35f, .6f}, {Rim - .4f, .3f}}, Stone, 12).Band(1, White).Open();
    // The basin is open below. Its inner wall goes down to .3, so water at .42 hides where it
    // stops.
    Lay(m.Disc(Rim - .4f, Water, 12), .42f);
    // Radius and height from the foot up. Bands 2 and 6 are the lips of the two bowls, and the
    // radius of 0 closes the top.
    const Outline column{{.55f, .4f}, {.3f, 1.5f},  {1.7f, 1.75f}, {1.6f, 1.95f}, {.25f, 2},
                         {.2f, 2.8f}, {.8f, 2.95f}, {.7f, 3.1f},   {0, 3.15f}};
    m.Lathe(column, White, 10).Band(2, Stone).Band(6, Stone);
    Lay(m.Disc(1.45f, Water, 10), 1.97f);
    m.Cone(.18f, .55f, Glow(Lerp(Sky, White, .6f), .5f), 6).On(0, 3.05f, 0);
    // The curtain that falls from the upper bowl.
    m.Lathe({{1.68f, 1.9f}, {1.85f, 1.2f}, {2.15f, .45f}}, Glow(Lerp(Water, White, .5f), .3f), 10).Open();
}

void SculptPond(ModelBuilder& m) {
    constexpr float Edge = models::PondRadius;
    Lay(m.Disc(Edge, Lerp(Sand, Lime, .3f), 14), 2 * Proud);
    Lay(m.Disc(Edge - .7f, Lerp(Water, Blue, .25f), 14), 3 * Proud);
    Lay(m.Disc(Edge - 2.4f, Water, 12), 4 * Proud);
    // The stones are .66 deep either way from `Edge` - .45, so they cover the line between bank
    // and water at `Edge` - .7.
    m.Dome(.55f, Stone, 5).Scale({1.2f, .6f, .9f}).At(Edge - .45f, 0, 0).Around(18);
    // Reeds on the north-west bank, lily pads out on the water.
    m.Cone(.07f, 1.3f, Green, 3).Roll(8).At(-.6f, 0, Edge - 1.1f).Row(3, {.35f, 0, .2f}).Yaw(-40);
    m.Cone(.07f, 1.05f, Lerp(Green, Lime, .4f), 3)
        .Roll(-10)
        .At(-.4f, 0, Edge - 1.4f)
        .Row(3, {.4f, 0, 0})
        .Yaw(-60);
    m.Decal({{0, 0}, {.4f, .1f}, {.5f, .5f}, {.1f, .55f}, {-.35f, .35f}, {-.4f, -.1f}}, Lime)
        .Pitch(-90)
        .At(2.2f, 5 * Proud, 1.4f)
        .Around(3);
    m.Group([](ModelBuilder& m) {
         m.Hull({{-.35f, .3f, .22f}, {0, .4f, .32f}, {.3f, .28f, .24f}}, White, 5).At(0, .1f, 0);
         m.Sphere(.13f, White, 5).At(0, .4f, .28f);
         m.Cone(.05f, .12f, Orange, 4).Pitch(90).At(0, .4f, .4f);
     })
        .Yaw(70)
        .At(-2, 4 * Proud, -1.5f);
}

void AddSlide(ModelBuilder& m) {
    constexpr float Deck = 1.9f, Top = models::SlideSize.y, Slope = 30;
    m.Box({.12f, Top, .12f}, Violet).On(.5f, 0, 0).Row(2, {0, 0, 1}).Mirror();
    m.Box({1.2f, .12f, 1.1f}, Mint).On(0, Deck, 0);
    m.Box({.06f, .06f, 1.1f}, Violet).At(.5f, Top, 0).Mirror();
    // The ladder at the back.
    m.Limb({.38f, 0, -2.1f}, {.38f, Deck + .8f, -.5f}, Vec2(.08f), Violet).Mirror();
    // Each rung is .5 up and .3 forward, the slope of the rails, which rise 2.7 over 1.6.
    m.Box({.76f, .05f, .12f}, Silver).At(0, 1.25f, -1.36f).Row(4, {0, .5f, .3f});
    // The chute, lipped at both sides, running down to the front.
    const Outline chute{{.45f, 0}, {.45f, .05f}, {.35f, .05f}, {.35f, .22f}, {.25f, .22f}, {.25f, .05f}};
    // Half of 3.8 at 30 degrees drops .95 and runs 1.65. Centred at `Deck` - .95 and z = 2.2, the
    // chute thus starts level with the deck at its front edge, z = .55, and ends on the ground. A
    // change of slope or length needs a new centre.
    m.Extrude(Symmetric(chute), 3.8f, Coral).Pitch(Slope).At(0, Deck - .95f, 2.2f);
}

void SculptSlide(ModelBuilder& m) {
    m.Shadow(1.6f, models::SlideSize.z);
    // The slide reaches from -2.1 at the ladder to about 3.85 at the chute; this brings its middle
    // close to the origin.
    m.Group(AddSlide).At(0, 0, -.9f);
}

void SculptSwings(ModelBuilder& m) {
    constexpr float Half = models::SwingsSize.x / 2, Top = models::SwingsSize.y;
    m.Shadow(4.6f, 2.6f);
    m.Limb({Half, 0, 1.1f}, {Half, Top, 0}, Vec2(.11f), Violet).Mirror();
    m.Limb({Half, 0, -1.1f}, {Half, Top, 0}, Vec2(.11f), Violet).Mirror();
    m.Cylinder(.07f, 2 * Half, Silver, 6).Roll(90).At(0, Top, 0);
    const auto seat = [](ModelBuilder& m) {
        // The ropes end at .55, the top of the seat: .52 and half its thickness.
        m.Limb({-.22f, models::SwingsSize.y, 0}, {-.22f, .55f, 0}, Vec2(.025f), Steel, 3).Mirror();
        m.Box({.55f, .06f, .28f}, Coral).Chamfer(.02f).At(0, .52f, 0);
    };
    m.Group(seat).At(.95f, 0, 0).Mirror();
}

void SculptSeesaw(ModelBuilder& m) {
    m.Shadow(1, 4.2f);
    // A depth of 0 at the top makes a ridge that runs across the plank.
    m.Box({.5f, .55f, .5f}, Violet).Taper(1, 0).On(0, 0, 0);
    m.Box({.4f, .08f, 4}, Mint).Chamfer(.02f).Pitch(8).At(0, .62f, 0);
    m.Box({.42f, .1f, .7f}, Coral).At(0, .7f, 1.6f).Row(2, {0, -.45f, -3.2f});
    m.Limb({0, .72f, 1.3f}, {0, 1.05f, 1.3f}, Vec2(.05f), Silver).Row(2, {0, -.45f, -2.6f});
}

void SculptParkLawn(ModelBuilder& m, Vec2 size) {
    constexpr float Path = models::ParkPathWidth, Plaza = models::PlazaRadius;
    Lay(m.Panel(size, Lime), Proud);
    // Mown stripes, then the paths over them.
    Lay(m.Panel({size.x, size.y / 10}, Grass), 2 * Proud).Row(5, {0, 0, size.y / 5});
    for (float turn : {0.f, 90.f}) {
        // The second path is turned by 90 degrees, so its length has to span the lawn's x.
        const Vec2 length = turn == 0 ? Vec2{Path + .6f, size.y} : Vec2{Path + .6f, size.x};
        // .6 wider than the sand above it, which leaves a kerb of .3 on both sides. Both kerbs lie
        // below both strips of sand, so neither crosses the other path.
        Lay(m.Panel(length, Stone), 3 * Proud).Yaw(turn);
        Lay(m.Panel({Path, length.y}, Sand), 4 * Proud).Yaw(turn);
    }
    Lay(m.Disc(Plaza + .4f, Stone, 16), 5 * Proud);
    Lay(m.Disc(Plaza, Lerp(Sand, Cream, .5f), 16), 6 * Proud);
    Lay(m.Disc(Plaza * .55f, Lerp(Sand, Brick, .2f), 16), 7 * Proud);
}

void SculptSandpit(ModelBuilder& m, Vec2 size) {
    // At three steps it clears the lawn and its stripes, which take one and two.
    Lay(m.Panel(size, Lerp(Sand, Cream, .4f)), 3 * Proud);
    // These two boards are longer by one board's width, so that they fill the corners where the
    // other pair stops.
    m.Box({size.x + .3f, .3f, .3f}, Timber).Chamfer(.04f).On(0, 0, 0).Row(2, {0, 0, size.y});
    m.Box({.3f, .3f, size.y}, Timber).Chamfer(.04f).On(0, 0, 0).Row(2, {size.x, 0, 0});
}

}  // namespace

ModelData models::Fountain() { return Built<SculptFountain>(); }
ModelData models::Pond() { return Built<SculptPond>(); }
ModelData models::Slide() { return Built<SculptSlide>(); }
ModelData models::Swings() { return Built<SculptSwings>(); }
ModelData models::Seesaw() { return Built<SculptSeesaw>(); }
ModelData models::ParkLawn(Vec2 size) { return Built<SculptParkLawn>(size); }
ModelData models::Sandpit(Vec2 size) { return Built<SculptSandpit>(size); }
