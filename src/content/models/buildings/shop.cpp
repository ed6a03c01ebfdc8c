/*
 * Sculpts a shop: a tall ground floor, plain storeys of windows above it and a flat roof.
 * `SculptShop` lays the shell, then lets `OnEachWall` choose by wall: the front gets the shop
 * front, the sides two large casements and the back a door. `AddShopFront` divides its width
 * between two displays and the door, then hangs the awning and the sign over them. Roof pieces
 * stand at `size.y`, the deck that `AddFlatRoof` makes.
 */
#include "content/models/buildings/buildings.h"
#include "content/models/buildings/fittings.h"

namespace {

using namespace fittings;
using namespace palette;
using namespace facing;

constexpr float ShopHeight = 4.8f;
constexpr float StoreyHeight = 3;

Vec3 SizeOf(const ShopPlan& plan) {
    // The first storey is counted in `ShopHeight`, so two storeys give 4.8 + 3 + .6 = 8.4 m.
    return {plan.width, ShopHeight + (plan.storeys - 1) * StoreyHeight + .6f, plan.depth};
}

void AddAwning(ModelBuilder& m, float width, Color color) {
    // The count is odd, so that both ends are in the awning's colour: 6.8 m gives 4 * 2 + 1 = 9
    // stripes, 4 of them white.
    const int stripes = static_cast<int>(width / 1.6f) * 2 + 1;
    const float stripe = width / stripes;
    const Vec3 pair{2 * stripe, 0, 0};
    const Outline side{{0, 3.7f}, {1.6f, 2.95f}, {0, 2.95f}};
    const Outline scallop = Symmetric({{stripe / 2, 0}, {stripe / 2, -.2f}, {0, -.36f}});
    m.Profile(side, width, color).Without(Back);
    // White stripes lie .02 above the coloured awning, since surfaces in one plane would flicker.
    // Their scallops are raised by the same .02 to stay joined to them.
    m.Profile(side, stripe, White).Open().Without(Back).Without(Down).At(0, .02f, 0).Row(stripes / 2, pair);
    m.Decal(scallop, color).At(0, 2.95f, 1.6f).Row(stripes / 2 + 1, pair);
    m.Decal(scallop, White).At(0, 2.97f, 1.6f).Row(stripes / 2, pair);
}

// "SHOP", in strokes of (x, y, width, height) on a grid five high. Seen from the front, x runs leftwards.
void AddLettering(ModelBuilder& m, Color color) {
    const Vec4 strokes[] = {{0, 4, 3, 1},  {0, 3, 1, 1},  {0, 2, 3, 1},  {2, 1, 1, 1},
                            {0, 0, 3, 1},  {4, 0, 1, 5},  {5, 2, 1, 1},  {6, 0, 1, 5},
                            {8, 0, 1, 5},  {9, 0, 1, 1},  {9, 4, 1, 1},  {10, 0, 1, 5},
                            {12, 0, 1, 5}, {13, 2, 1, 1}, {13, 4, 1, 1}, {14, 2, 1, 3}};
    for (Vec4 stroke : strokes)
        m.Panel({stroke.z, stroke.w}, color).On(7.5f - stroke.x - stroke.z / 2, stroke.y, 0);
}

void AddDisplay(ModelBuilder& m, float width) {
    const Vec3 step{width / 3, 0, 0};
    Pane(m, {width, 2}, WindowGlass);
    // The pane is 2 high and centred on the origin, so -1 is its bottom edge, where the goods
    // stand. They are a layer in front of the pane's streak.
    m.Panel({.4f, .6f}, Lime).On(-.22f, -1, 4 * Proud).Row(3, step);
    m.Decal(Symmetric({{.12f, 0}, {.2f, .22f}, {.07f, .42f}}), Coral)
        .On(.24f, -1, 4 * Proud)
        .Row(2, step * 2.f);
}

void AddShopFront(ModelBuilder& m, const ShopPlan& plan) {
    // For an 8 m shop, `front` is 6.8 and `display` 2.1. The displays' middles are 4.1 apart,
    // which leaves 2 m for the door and .3 at either end.
    const float front = plan.width - 1.2f, display = (front - 2.6f) / 2;
    m.Panel({front, 3}, Cream).On(0, 0, Proud / 2);
    m.Group(AddDisplay, display).At(0, 1.7f, 0).Row(2, {display + 2, 0, 0});
    Door(m, plan.awning);
    AddAwning(m, front, plan.awning);
    m.Box({4, .95f, .3f}, plan.awning).Inlay(Front, .1f, Cream).Without(Back).At(0, 4.3f, .15f);
    // The scale makes the 15 by 5 grid 2.55 by .55 m. From 4.03 up, its middle is at 4.305, level
    // with the sign's.
    m.Group(AddLettering, plan.awning.Shaded(.7f)).Scale({.17f, .11f, 1}).At(0, 4.03f, .3f + Proud);
}

void SculptShop(ModelBuilder& m, const ShopPlan& plan) {
    const Vec3 size = SizeOf(plan);
    m.ShadeBelow(3);
    AddWalls(m, size, plan.walls);
    m.Box({size.x + .3f, .3f, size.z + .3f}, White).At(0, ShopHeight - .35f, 0);
    OnEachWall(m, size, [&](ModelBuilder& m, Wall wall, float length) {
        // Starts above the shop floor, so a single storey adds no row; storey 1 has its windows at
        // 4.8 + 1.5 = 6.3.
        for (int storey = 1; storey < plan.storeys; ++storey) {
            AddWindows(m, length, ShopHeight + (storey - .5f) * StoreyHeight);
        }
        if (wall == Wall::Front) AddShopFront(m, plan);
        if (wall == Wall::Side) m.Group(Casement, Vec2(2.6f, 2)).At(length / 4.5f, 2.2f, 0).Mirror();
        if (wall == Wall::Back) Door(m, Slate);
    });
    AddFlatRoof(m, size);
    m.Group(AirConditioner).At(size.x / 5, size.y, -size.z / 5);
    m.Wedge({1.8f, .6f, 1.8f}, White).Inlay(Up, .2f, WindowGlass).On(-size.x / 4, size.y, size.z / 8);
}

}  // namespace

Building models::Shop(const ShopPlan& plan) { return {BuiltForScene<SculptShop>(plan), SizeOf(plan)}; }
