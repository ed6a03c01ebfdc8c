#include "content/models/buildings/buildings.h"
#include "content/models/buildings/fittings.h"

namespace {

using namespace fittings;
using namespace palette;
using namespace facing;

constexpr float StoreyHeight = 3;
constexpr float RoofSlope = .75f;

Vec3 SizeOf(const HousePlan& plan) { return {plan.width, plan.storeys * StoreyHeight + .4f, plan.depth}; }

// Two slabs that meet over the origin, their eaves `halfSpan` out at height 0.
Placement& AddPitchedRoof(ModelBuilder& m, float halfSpan, float depth, float thickness, Color tiles) {
    const float ridge = halfSpan * RoofSlope;
    const Outline gable =
        Symmetric({{0, ridge + thickness}, {halfSpan, thickness}, {halfSpan, 0}, {0, ridge}});
    return m.Extrude(gable, depth, White).Face(Up, tiles);
}

void AddRoof(ModelBuilder& m, const HousePlan& plan) {
    constexpr float Overhang = .6f;
    const float halfSpan = plan.width / 2, ridge = halfSpan * RoofSlope;
    m.Extrude(Symmetric({{0, ridge}, {halfSpan, 0}}), plan.depth, plan.walls).Without(Down).Without(Up);
    AddPitchedRoof(m, halfSpan + Overhang, plan.depth + 2 * Overhang, .35f, plan.roof)
        .At(0, -Overhang * RoofSlope, 0);
    const Vec3 course{halfSpan / 4, -ridge / 4, 0};
    m.Panel({plan.depth + 2 * Overhang, .14f}, plan.roof.Shaded(.8f))
        .Pitch(Degrees(std::atan(RoofSlope)) - 90)
        .Yaw(90)
        .At(halfSpan * .6f, ridge * .4f + .35f + Proud, 0)
        .Row(4, course)
        .Mirror();
    m.Disc(.6f, White).At(0, ridge * .38f, plan.depth / 2 + Proud).Around(2);
    m.Disc(.45f, WindowGlass).At(0, ridge * .38f, plan.depth / 2 + 2 * Proud).Around(2);
    m.Group([&] {
         m.Box({.9f, ridge, .9f}, Brick).Open().On(0, 0, 0);
         m.Box({1.15f, .25f, 1.15f}, White).Inlay(Up, .3f, Ink).On(0, ridge, 0);
     }).At(halfSpan / 2, .8f, -plan.depth / 5);
}

void AddEntrance(ModelBuilder& m, const HousePlan& plan) {
    m.Group([&] {
         AddDoor(m, plan.roof);
         AddPitchedRoof(m, 1.2f, 1, .16f, plan.roof).At(0, 2.25f, .5f);
     }).At(plan.width / 4 - .15f, 0, 0);
    m.Group([&] {
         AddWindow(m, {2.4f, 1.6f}).At(0, 1.8f, 0);
         m.Box({2.5f, .3f, .4f}, Brown).Without(Back).At(0, .85f, .2f);
         m.Cone(.2f, .35f, Green, 4).Without(Down).On(0, 1, .22f).Row(3, {.9f, 0, 0});
         m.Cone(.2f, .3f, Coral, 4).Without(Down).On(0, 1, .22f).Row(2, {.9f, 0, 0});
     }).At(-plan.width / 4 + .15f, 0, 0);
}

void SculptHouse(ModelBuilder& m, const HousePlan& plan) {
    const Vec3 size = SizeOf(plan);
    m.ShadeBelow(3);
    m.Loft({{0, size.x, size.z}, {.6f, size.x, size.z}, {size.y, size.x, size.z}}, plan.walls)
        .Band(0, Silver)
        .Open();
    OnEachWall(m, size, [&](Wall wall, float length) {
        if (wall == Wall::Front) AddEntrance(m, plan);
        for (int storey = wall == Wall::Front ? 1 : 0; storey < plan.storeys; ++storey) {
            AddWindows(m, length, 1.8f + storey * StoreyHeight);
        }
    });
    m.Group([&] { AddRoof(m, plan); }).At(0, size.y, 0);
}

}  // namespace

Building models::House(const HousePlan& plan) { return {Built<SculptHouse>(plan), SizeOf(plan)}; }
