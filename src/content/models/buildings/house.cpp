/*
 * Sculpts a pitched-roof house from a `HousePlan`. `SizeOf` gives the block up to the eaves and
 * `RiseOver` the height of a slope above them; the walls, the roof and the returned `Building` all
 * rely on these two. `SculptHouse` raises the walls, fills them with windows, sets a porch and a
 * flower window on the front, and lowers the roof group onto the top. Roof parts are therefore
 * measured from the eaves, not from the ground.
 */
#include "content/models/buildings/buildings.h"
#include "content/models/buildings/fittings.h"

namespace {

using namespace fittings;
using namespace palette;
using namespace facing;

constexpr float StoreyHeight = 3;
constexpr float RoofSlope = .75f;

// Two storeys give 2 * 3 + .4 = 6.4 m.
Vec3 SizeOf(const HousePlan& plan) { return {plan.width, plan.storeys * StoreyHeight + .4f, plan.depth}; }

float RiseOver(float halfSpan) { return halfSpan * RoofSlope; }

// Two slabs that meet over the origin, their eaves `halfSpan` out at height 0.
Placement& AddSlabs(ModelBuilder& m, float halfSpan, float depth, float thickness, Color tiles) {
    const float ridge = RiseOver(halfSpan);
    // Half of the gable, which `Symmetric` completes. Both edges fall at `RoofSlope`, one
    // `thickness` apart.
    const Outline gable =
        Symmetric({{0, ridge + thickness}, {halfSpan, thickness}, {halfSpan, 0}, {0, ridge}});
    return m.Extrude(gable, depth, White).Face(Up, tiles);
}

void AddChimney(ModelBuilder& m, float height) {
    m.Box({.9f, height, .9f}, Brick).Open().On(0, 0, 0);
    m.Box({1.15f, .25f, 1.15f}, White).Inlay(Up, .3f, Ink).On(0, height, 0);
}

void AddRoof(ModelBuilder& m, const HousePlan& plan) {
    constexpr float Overhang = .6f, Thickness = .35f;
    const float halfSpan = plan.width / 2, ridge = RiseOver(halfSpan), length = plan.depth + 2 * Overhang;
    m.Extrude(Symmetric({{0, ridge}, {halfSpan, 0}}), plan.depth, plan.walls).Without(Down).Without(Up);
    // The wider slabs have a ridge .6 * .75 = .45 too high. Lowering them by as much brings their
    // underside back onto the gable and through the top of the walls.
    AddSlabs(m, halfSpan + Overhang, length, Thickness, plan.roof).At(0, -RiseOver(Overhang), 0);

    const Quat slope = Euler(Degrees(std::atan(RoofSlope)) - 90, 90, 0);
    // At .6 of the half span the slope has .4 of its rise left. A course steps out and down by the
    // same quarter, so the whole row stays on the tiles.
    const Vec3 middle{halfSpan * .6f, ridge * .4f + Thickness + Proud, 0},
        course{halfSpan / 4, -ridge / 4, 0};
    m.Panel({length, .14f}, plan.roof.Shaded(.8f)).Turn(slope).At(middle).Row(4, course).Mirror();

    m.Disc(.6f, White).At(0, ridge * .38f, plan.depth / 2 + Proud).Around(2);
    m.Disc(.45f, WindowGlass).At(0, ridge * .38f, plan.depth / 2 + 2 * Proud).Around(2);
    // With a half span of 4 the ridge is 3: the tiles are 1.85 high here, so the foot at .8 is
    // buried and the top at 3.8 clears the ridge.
    m.Group(AddChimney, ridge).At(halfSpan / 2, .8f, -plan.depth / 5);
}

void AddPorch(ModelBuilder& m, Color color) {
    Door(m, color);
    // At x = .8 the hood's underside is 2.25 + .4 * .75 = 2.55 high, which just meets the top
    // corners of the door's white surround.
    AddSlabs(m, 1.2f, 1, .16f, color).At(0, 2.25f, .5f);
}

void AddFlowerWindow(ModelBuilder& m) {
    m.Group(Casement, Vec2(2.4f, 1.6f)).At(0, 1.8f, 0);
    m.Box({2.5f, .3f, .4f}, Brown).Without(Back).At(0, .85f, .2f);
    // The box's top is at .85 + .15 = 1, where the plants stand. Three green ones at -.9, 0 and .9
    // leave gaps for two coral ones at -.45 and .45.
    m.Cone(.2f, .35f, Green, 4).Open().On(0, 1, .22f).Row(3, {.9f, 0, 0});
    m.Cone(.2f, .3f, Coral, 4).Open().On(0, 1, .22f).Row(2, {.9f, 0, 0});
}

void SculptHouse(ModelBuilder& m, const HousePlan& plan) {
    const Vec3 size = SizeOf(plan);
    m.ShadeBelow(3);
    AddWalls(m, size, plan.walls);
    OnEachWall(m, size, [&](ModelBuilder& m, Wall wall, float length) {
        // The front's ground floor is left to the porch and the flower window.
        for (int storey = wall == Wall::Front ? 1 : 0; storey < plan.storeys; ++storey) {
            AddWindows(m, length, 1.8f + storey * StoreyHeight);
        }
    });
    m.Group(AddPorch, plan.roof).At(size.x / 4 - .15f, 0, size.z / 2);
    m.Group(AddFlowerWindow).At(.15f - size.x / 4, 0, size.z / 2);
    m.Group(AddRoof, plan).At(0, size.y, 0);
}

}  // namespace

Building models::House(const HousePlan& plan) {
    // The third value is the bare gable's rise, without the tiles' thickness or the chimney.
    return {BuiltForScene<SculptHouse>(plan), SizeOf(plan), RiseOver(plan.width / 2)};
}
