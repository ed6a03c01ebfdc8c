/*
 * Sculpts distant vehicles from a few large solids, with no skeleton and so no moving parts. Long
 * shapes are drawn upright and then pitched by 90 degrees, which turns their up into forward;
 * profiles already run along z and need no such turn.
 */
#include "content/models/vehicles/far_traffic.h"

#include "content/models/kit/model_builder.h"
#include "content/models/props/landmarks.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;

void SculptFarCar(ModelBuilder& m, Color paintwork) {
    m.Box({1.9f, .75f, 4.1f}, paintwork).Taper(.94f).Without(Down).On(0, .3f, 0);
    // One box serves as windows and roof: its sides are glass and its top is a paler shade of the
    // paint.
    m.Box({1.7f, .55f, 2.5f}, Lerp(Ink, Blue, .4f))
        .Taper(.85f, .65f)
        .Face(Up, Lerp(paintwork, White, .4f))
        .Without(Down)
        .On(0, 1.05f, -.3f);
    // Each block spans the car and stands for a pair of wheels. At 2 wide it shows .05 beyond the
    // body on either side.
    m.Box({2, .6f, .7f}, Charcoal).Open().On(0, 0, 0).Row(2, {0, 0, 2.5f});
}

void SculptCargoShip(ModelBuilder& m) {
    constexpr float DeckHeight = 7;
    constexpr Color Cargo[] = {Coral, Gold, Green, Blue, Brick, Mint, Violet};
    const Outline deck = Symmetric({{0, 47}, {6, 36}, {8, 24}, {8, -40}, {6, -44}});
    // Faces are named before the turn: the pitch brings the back of the extrusion to the top, so
    // the sand colour ends up on the deck.
    m.Extrude(deck, DeckHeight, Lerp(Ink, Blue, .5f)).Face(Back, Sand).Pitch(90).At(0, DeckHeight / 2, 0);
    // Slightly larger than the hull around it, so that the red shows on the outside instead of
    // sharing its surface.
    m.Extrude(deck, 1.8f, Red).Open().Scale({1.03f, 1.01f, 1}).Pitch(90).At(0, .9f, 0);
    const Slices castle{{0, 13, 10}, {9, 13, 10}, {9, 16, 9}, {11.5f, 16, 9}, {12.5f, 16, 9}};
    m.Loft(castle, White).Band(2, Blue).At(0, DeckHeight, -32);
    m.Lathe({{2.2f, 0}, {2, 15}, {2, 17}}, Red, 6).Band(1, Ink).At(0, DeckHeight, -39);
    for (int stack = 0; stack < 12; ++stack) {
        // Five stacks fill a tier before the next begins, so twelve make tiers of 5, 5 and 2. The
        // division must stay a whole-number one: stack 7 gives tier 1 and place 2, at z -19 + 21.2
        // = 2.2.
        const Vec3 foot{0, DeckHeight + stack / 5 * models::ContainerSize.y, -19 + stack % 5 * 10.6f};
        m.Include(models::Container(Cargo[stack % std::size(Cargo)])).Scale({4, 1, 1}).At(foot);
    }
}

void SculptYacht(ModelBuilder& m, Color jib) {
    m.Hull({{-5, 2.8f, 1.4f, .7f}, {1, 3.6f, 1.6f, .8f}, {7, 0, .8f, 1.5f}}, White).Face(Up, Sand);
    m.Profile({{.6f, 2.4f}, {.6f, 16}, {-5.4f, 2.6f}}, .2f, Glow(White, .5f)).Yaw(14);
    m.Profile({{1.2f, 2.2f}, {1, 14}, {6.6f, 2.2f}}, .2f, jib).Yaw(-8);
    // The roll makes the wake trail: its point at -22 ends up 22 behind the yacht. With the pitch
    // alone it would lie ahead of the bow.
    m.Decal({{1, 3}, {2.6f, -5}, {5, -22}}, Lerp(Sky, White, .7f))
        .Roll(180)
        .Pitch(-90)
        .At(0, .5f, 0)
        .Mirror();
}

void SculptBlimp(ModelBuilder& m) {
    const Outline envelope{{0, -22},  {3, -17},   {5.6f, -9}, {6.6f, -2}, {6.8f, 1},
                           {6.8f, 7}, {6.5f, 10}, {5.2f, 16}, {3, 20.2f}, {0, 22}};
    // Bands count from 0 at the tail, one between each two points of the outline: 3 to 5 are the
    // stripes about the middle and 8 is the tip of the nose.
    m.Lathe(envelope, White, 12).Band(3, Gold).Band(4, Coral).Band(5, Gold).Band(8, Coral).Pitch(90);
    m.Profile({{-11, 4}, {-17, 9}, {-21.5f, 9}, {-20.5f, 1}}, .5f, Coral).Around(4, axis::Forward);
    m.Loft({{-9.6f, 2, 6}, {-8.5f, 3, 8.5f}, {-7.4f, 3, 9}, {-6, 3, 9}}, White).Band(1, Blue).At(0, 0, 4);
    m.Cylinder(.7f, 2.6f, Slate, 5).Pitch(90).At(2.6f, -7.6f, 0).Mirror();
}

}  // namespace

ModelData models::FarCar(Color paintwork) { return Built<SculptFarCar>(paintwork); }
ModelData models::CargoShip() { return Built<SculptCargoShip>(); }
ModelData models::Yacht(Color jib) { return Built<SculptYacht>(jib); }
ModelData models::Blimp() { return Built<SculptBlimp>(); }
