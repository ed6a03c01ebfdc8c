#include "content/models/buildings/fittings.h"

namespace fittings {

using namespace palette;
using namespace facing;

void OnEachWall(ModelBuilder& m, Vec3 size, const std::function<void(Wall, float)>& add) {
    m.Group([&] { add(Wall::Front, size.x); }).At(0, 0, size.z / 2);
    m.Group([&] { add(Wall::Back, size.x); }).At(0, 0, size.z / 2).Yaw(180);
    m.Group([&] { add(Wall::Side, size.z); }).At(0, 0, size.x / 2).Yaw(90).Around(2);
}

void AddWindows(ModelBuilder& m, float wallLength, float height) {
    constexpr float LeastSpacing = 3;
    const int count = std::max(static_cast<int>(wallLength / LeastSpacing), 1);
    AddWindow(m, {1.4f, 1.7f}).At(0, height, 0).Row(count, {(wallLength - .6f) / count, 0, 0});
}

Placement& AddWindow(ModelBuilder& m, Vec2 size) {
    return m.Group([&] {
        m.Panel(size, White).At(0, 0, Proud);
        m.Panel(size - .26f, WindowGlass).At(0, 0, 2 * Proud);
        m.Panel({.08f, size.y}, White).At(0, 0, 3 * Proud);
        m.Panel({size.x, .08f}, White).At(0, size.y / 8, 3 * Proud);
    });
}

Placement& AddPane(ModelBuilder& m, Vec2 size, Color glass) {
    const Outline streak{{-.35f, -.5f}, {-.1f, -.5f}, {.3f, .5f}, {.05f, .5f}};
    return m.Group([&] {
        m.Panel(size, glass).At(0, 0, 2 * Proud);
        m.Decal(streak, Lerp(glass, White, .25f)).Scale({size, 1}).At(0, 0, 3 * Proud);
    });
}

Placement& AddDoor(ModelBuilder& m, Color color) {
    return m.Group([&] {
        m.Panel({1.6f, 2.55f}, White).On(0, 0, Proud);
        m.Panel({1.25f, 2.35f}, color).On(0, 0, 2 * Proud);
        m.Panel({.75f, .8f}, Sky).At(0, 1.7f, 3 * Proud);
        m.Panel({.12f, .12f}, White).At(-.42f, 1.05f, 3 * Proud);
    });
}

void AddFlatRoof(ModelBuilder& m, Vec3 size, Color cornice) {
    const auto ring = [&](float height, float overhang) {
        return ModelBuilder::Slice{size.y + height, size.x + 2 * overhang, size.z + 2 * overhang};
    };
    // Up the outside, over the top and down the inside.
    m.Loft({ring(-.5f, 0), ring(-.1f, .35f), ring(.3f, .35f), ring(.3f, -.25f), ring(0, -.25f)}, cornice)
        .Ends(Steel);
}

Placement& AddAirConditioner(ModelBuilder& m) {
    return m.Group([&] {
        m.Box({2, 1.1f, 1.4f}, Silver).Inlay(Front, .25f, Slate).Without(Down).On(0, 0, 0);
        m.Disc(.38f, Slate, 6).Pitch(-90).At(0, 1.1f + Proud, 0).Row(2, {.95f, 0, 0});
    });
}

Placement& AddWaterTank(ModelBuilder& m) {
    return m.Group([&] {
        m.Cylinder(.1f, 1.3f, Slate, 3).Open().On(.7f, 0, .7f).Around(4);
        m.Lathe({{1.25f, 1.3f}, {1.25f, 3.3f}, {1.45f, 3.3f}, {0, 4.2f}}, Brown).Band(2, Brick);
    });
}

}  // namespace fittings
