#include "content/models/buildings/buildings.h"
#include "content/models/buildings/fittings.h"

namespace {

using namespace fittings;
using namespace palette;
using namespace facing;

constexpr float ShopHeight = 4.8f;
constexpr float StoreyHeight = 3;

Vec3 SizeOf(const ShopPlan& plan) {
    return {plan.width, ShopHeight + (plan.storeys - 1) * StoreyHeight + .6f, plan.depth};
}

void AddAwning(ModelBuilder& m, float width, Color color) {
    const int stripes = static_cast<int>(width / 1.6f) * 2 + 1;
    const float stripe = width / stripes;
    const Outline side{{0, 3.7f}, {1.6f, 2.95f}, {0, 2.95f}};
    const Outline scallop = Symmetric({{stripe / 2, 0}, {stripe / 2, -.2f}, {0, -.36f}});
    m.Profile(side, width, color).Without(Back);
    m.Panel({stripe, Distance(side[0], side[1])}, White)
        .At(0, 0, Proud / 2)
        .Pitch(-64.9f)
        .At(0, 3.325f, .8f)
        .Row(stripes / 2, {2 * stripe, 0, 0});
    m.Decal(scallop, color).At(0, 2.95f, 1.6f).Row(stripes / 2 + 1, {2 * stripe, 0, 0});
    m.Decal(scallop, White).At(0, 2.97f, 1.6f).Row(stripes / 2, {2 * stripe, 0, 0});
}

// Strokes as (x, y, width, height) on a grid three wide and five high.
void AddSign(ModelBuilder& m, Color color) {
    const std::vector<std::vector<Vec4>> letters{
        {{0, 4, 3, 1}, {0, 3, 1, 1}, {0, 2, 3, 1}, {2, 1, 1, 1}, {0, 0, 3, 1}},
        {{0, 0, 1, 5}, {1, 2, 1, 1}, {2, 0, 1, 5}},
        {{0, 0, 1, 5}, {1, 0, 1, 1}, {1, 4, 1, 1}, {2, 0, 1, 5}},
        {{0, 0, 1, 5}, {1, 2, 1, 1}, {1, 4, 1, 1}, {2, 2, 1, 3}}};
    m.Box({4, .95f, .2f}, color).Inlay(Front, .1f, Cream).Without(Back).At(0, 4.3f, .1f);
    m.Group([&] {
         float left = -7.5f;
         for (const auto& strokes : letters) {
             for (Vec4 s : strokes)
                 m.Panel({s.z, s.w}, color.Shaded(.7f)).On(-(left + s.x + s.z / 2), s.y, 0);
             left += 4;
         }
     })
        .Scale({.17f, .11f, 1})
        .At(0, 4.03f, .2f + Proud);
}

void AddShopFront(ModelBuilder& m, const ShopPlan& plan) {
    const float front = plan.width - 1.2f, display = (front - 2.6f) / 2;
    m.Panel({front, 3}, Cream).On(0, 0, Proud / 2);
    AddPane(m, {display, 2}).At(0, 1.7f, 0).Row(2, {display + 2, 0, 0});
    AddDoor(m, plan.awning);
    AddAwning(m, front, plan.awning);
    AddSign(m, plan.awning);
}

void SculptShop(ModelBuilder& m, const ShopPlan& plan) {
    const Vec3 size = SizeOf(plan);
    m.ShadeBelow(3);
    m.Loft({{0, size.x, size.z}, {.6f, size.x, size.z}, {size.y, size.x, size.z}}, plan.walls)
        .Band(0, Silver)
        .Open();
    OnEachWall(m, size, [&](Wall wall, float length) {
        for (int storey = 1; storey < plan.storeys; ++storey) {
            AddWindows(m, length, ShopHeight + (storey - .5f) * StoreyHeight);
        }
        if (wall == Wall::Front) AddShopFront(m, plan);
        if (wall == Wall::Side) AddWindow(m, {3, 1.7f}).At(0, 2.1f, 0);
        if (wall == Wall::Back) AddDoor(m, Slate);
    });
    AddFlatRoof(m, size, White);
    AddAirConditioner(m).At(size.x / 5, size.y, -size.z / 5);
    m.Wedge({1.8f, .6f, 1.8f}, White)
        .Inlay(Up, .2f, WindowGlass)
        .Without(Down)
        .On(-size.x / 4, size.y, size.z / 8);
}

}  // namespace

Building models::Shop(const ShopPlan& plan) { return {Built<SculptShop>(plan), SizeOf(plan)}; }
