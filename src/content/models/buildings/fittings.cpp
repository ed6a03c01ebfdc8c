/*
 * Builds the wall, window, roof and rooftop parts that the house, shop and tower sculptors put
 * together. Wall pieces are modelled once against z = 0 in thin layers, spaced in multiples of
 * `Proud`, and `OnEachWall` then carries them out to the faces of a block. `AddWalls` and
 * `AddFlatRoof` get their outlines from `Girth`, so walls and cornice share the same `size`.
 */
#include "content/models/buildings/fittings.h"

namespace fittings {

using namespace palette;
using namespace facing;

// The overhang counts on both sides, so .35 widens the slice by .7, and a negative one draws it
// inside the walls.
Slice Girth(Vec3 size, float height, float overhang) {
    return {height, size.x + 2 * overhang, size.z + 2 * overhang};
}

void AddWalls(ModelBuilder& m, Vec3 size, Color color) {
    m.Loft({Girth(size, 0), Girth(size, .6f), Girth(size, size.y)}, color).Band(0, Silver).Open();
}

void OnEachWall(ModelBuilder& m, Vec3 size, const std::function<void(ModelBuilder&, Wall, float)>& add) {
    // The move out comes before the turn, so `Yaw` swings the piece round the block's middle. One
    // `Side` group serves both side walls through `Around(2)`.
    m.Group(add, Wall::Front, size.x).At(0, 0, size.z / 2);
    m.Group(add, Wall::Back, size.x).At(0, 0, size.z / 2).Yaw(180);
    m.Group(add, Wall::Side, size.z).At(0, 0, size.x / 2).Yaw(90).Around(2);
}

void AddWindows(ModelBuilder& m, float wallLength, float height) {
    constexpr float LeastSpacing = 3;
    // A 10 m wall gets 3 windows, spaced 9.4 / 3 = 3.13 m; a wall under 3 m still gets one.
    const int count = std::max(static_cast<int>(wallLength / LeastSpacing), 1);
    m.Group(Casement, Vec2(1.5f, 1.7f)).At(0, height, 0).Row(count, {(wallLength - .6f) / count, 0, 0});
}

void AddFlatRoof(ModelBuilder& m, Vec3 size) {
    const auto ring = [&](float rise, float overhang) { return Girth(size, size.y + rise, overhang); };
    // Up the outside, over the top and down the inside.
    const Slices cornice{ring(-.5f, 0), ring(-.1f, .35f), ring(.3f, .35f), ring(.3f, -.25f), ring(0, -.25f)};
    m.Loft(cornice, White).Ends(Deck);
}

void Casement(ModelBuilder& m, Vec2 size) {
    constexpr float Bar = .12f;
    // Three bars share the width: a 1.5 by 1.7 casement has panes .57 by 1.46, and a row step of
    // .69 leaves the middle bar showing.
    const Vec2 pane{(size.x - 3 * Bar) / 2, size.y - 2 * Bar};
    m.Panel(size, White).At(0, 0, Proud);
    m.Panel(pane, WindowGlass).At(0, 0, 2 * Proud).Row(2, {pane.x + Bar, 0, 0});
    m.Panel({size.x + 2 * Bar, Bar}, White).At(0, -size.y / 2, 2 * Proud);
}

void Pane(ModelBuilder& m, Vec2 size, Color glass) {
    // Drawn on a unit square and then scaled to the pane, so the streak slants across glass of
    // other proportions too.
    const Outline streak{{-.35f, -.5f}, {-.1f, -.5f}, {.3f, .5f}, {.05f, .5f}};
    m.Panel(size, glass).At(0, 0, 2 * Proud);
    m.Decal(streak, Lerp(glass, Sky, .45f)).Scale({size, 1}).At(0, 0, 3 * Proud);
}

void Door(ModelBuilder& m, Color color) {
    m.Panel({1.6f, 2.55f}, White).On(0, 0, Proud);
    m.Panel({1.25f, 2.35f}, color).On(0, 0, 2 * Proud);
    m.Panel({.75f, .8f}, Sky).At(0, 1.7f, 3 * Proud);
    m.Panel({.12f, .12f}, White).At(-.42f, 1.05f, 3 * Proud);
}

void AirConditioner(ModelBuilder& m) {
    m.Box({2, 1.1f, 1.4f}, Silver).Inlay(Front, .25f, Slate).Without(Down).On(0, 0, 0);
    m.Disc(.38f, Slate, 6).Pitch(-90).At(0, 1.1f + Proud, 0).Row(2, {.95f, 0, 0});
}

void WaterTank(ModelBuilder& m) {
    m.Cylinder(.1f, 1.3f, Slate, 3).Open().On(.7f, 0, .7f).Around(4);
    // Points are radius and height. Band 2 joins the third point to the fourth, which makes it the
    // conical roof.
    m.Lathe({{1.25f, 1.3f}, {1.25f, 3.3f}, {1.45f, 3.3f}, {0, 4.2f}}, Brown).Band(2, Brick);
}

}  // namespace fittings
