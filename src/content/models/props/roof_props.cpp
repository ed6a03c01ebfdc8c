/*
 * Builds seven rooftop models out of simple solids. The public makers at the end pass a sculptor
 * to Built as a template argument, and StairHut hands its wall colour on as well. Calls on a shape
 * take effect in the order written: a turn before At spins a part about its own origin, while
 * Around after At carries copies round the model's upright axis. Rod, AddLadder and AddBowl are
 * pieces that the sculptors repeat or place as groups.
 */
#include "content/models/props/roof_props.h"

#include "content/models/buildings/fittings.h"

namespace {

using namespace palette;
using namespace facing;

// Returns the shape itself, so that callers can chain Mirror or Around onto it.
Shape& Rod(ModelBuilder& m, Vec3 from, Vec3 to, float thickness, Color color) {
    return m.Limb(from, to, Vec2(thickness), color).Open();
}

void AddLadder(ModelBuilder& m, float height) {
    constexpr float Rung = .36f;
    Rod(m, {.2f, 0, 0}, {.2f, height, 0}, .05f, Silver).Mirror();
    // Row spreads its copies evenly about the given point, hence the ladder's middle: a height of
    // 4 gives eleven rungs, from .2 to 3.8.
    m.Box({.4f, .04f, .04f}, Silver).At(0, height / 2, 0).Row(height / Rung, {0, Rung, 0});
}

void SculptWaterTower(ModelBuilder& m) {
    constexpr int Staves = 14;
    constexpr float Floor = 1.9f, Eaves = 4, Radius = 1.1f;
    constexpr Color Timber = Lerp(Brown, Sand, .5f);
    Rod(m, {.9f, 0, .9f}, {.75f, Floor, .75f}, .13f, Slate).Around(4);
    // One brace crosses a side from low to high; its mirror image completes the X, and Around
    // repeats it on the four sides.
    Rod(m, {-.88f, .25f, .88f}, {.76f, Floor - .2f, .76f}, .05f, Steel).Mirror().Around(4);
    m.Cylinder(.09f, Floor, Steel, 6).Open().On(0, 0, 0);
    m.Cylinder(Radius + .15f, .12f, Slate, Staves).At(0, Floor, 0);
    m.Cylinder(Radius, Eaves - Floor, Timber, Staves).Open().On(0, Floor, 0);
    // Seven darker panels on fourteen staves tint every other one.
    m.Panel({.46f, Eaves - Floor}, Timber.Shaded(.88f)).On(0, Floor, Radius + .01f).Around(Staves / 2);
    m.Cylinder(Radius + .03f, .07f, Slate, Staves).Open().At(0, 2.9f, 0).Row(3, {0, .68f, 0});
    const Outline roof{{Radius + .2f, 0}, {Radius + .2f, .08f}, {.08f, .8f}, {0, 1.05f}};
    m.Lathe(roof, Brick, Staves).Band(0, White).Band(2, White).At(0, Eaves, 0);
    m.Group(AddLadder, Eaves).At(0, 0, Radius + .2f);
}

void SculptRadioMast(ModelBuilder& m) {
    constexpr int Bays = 6;
    // A point on the front leg: bay 0 lies .48 from the axis, bay 3 is .29 out at 2.7 up, and bay
    // 6 is .1 out at 5.4.
    const auto joint = [](int bay) { return Vec3(0, bay * .9f, Lerp(.48f, .1f, float(bay) / Bays)); };
    for (int bay = 0; bay < Bays; ++bay) {
        const Color color = bay / 2 == 1 ? White : Red;
        Rod(m, joint(bay), joint(bay + 1), .06f, color).Around(3);
        // Turning the upper joint by 120 degrees puts it on the next leg, so the brace runs
        // diagonally across the side.
        Rod(m, joint(bay), Euler(0, 120, 0) * joint(bay + 1), .035f, color).Around(3);
    }
    m.Cylinder(.6f, .12f, Steel, 6).On(0, 0, 0);
    m.Cylinder(.035f, 1.5f, White, 4).On(0, 5.35f, 0);
    m.Sphere(.12f, Glow(Red), 6).At(0, 6.9f, 0);
    m.Box({.18f, .8f, .08f}, White).At(0, 4.7f, .3f).Around(3);
    m.Cylinder(.28f, .18f, White).Taper(.75f).Pitch(90).At(0, 3.3f, .4f);
}

void AddBowl(ModelBuilder& m) {
    m.Lathe({{.12f, 0}, {.42f, .09f}, {.62f, .25f}, {.58f, .25f}, {.36f, .13f}, {0, .07f}}, White, 12);
    Rod(m, {0, .2f, .55f}, {0, .68f, 0}, .025f, Steel).Around(3);
    m.Cylinder(.05f, .12f, Coral, 6).At(0, .7f, 0);
}

void SculptSatelliteDish(ModelBuilder& m) {
    m.Lathe({{.3f, 0}, {.3f, .08f}, {.06f, .16f}, {.06f, 1.1f}}, Slate, 6);
    // The bowl tilts about its own foot before it is lifted onto the stem, so it stays joined at
    // any pitch.
    m.Group(AddBowl).Pitch(55).At(0, 1.08f, 0);
}

void SculptCooler(ModelBuilder& m) {
    // A side view, as distance along z and height: out of the cooler's back at -.4, then down to
    // the roof at -1.25.
    const Outline duct{{-.4f, .85f}, {-1, .85f},    {-1.25f, .6f}, {-1.25f, 0},
                       {-.85f, 0},   {-.85f, .45f}, {-.4f, .45f}};
    m.Box({.14f, .14f, 1}, Slate).On(.6f, 0, 0).Mirror();
    m.Box({1.6f, .96f, .9f}, Silver).Bevel(.05f).On(0, .14f, 0);
    m.Profile(duct, .6f, Steel);
    m.Cylinder(.37f, .06f, White, 12).Inlay(Up, .05f, Ink).Pitch(90).At(-.32f, .62f, .46f);
    m.Decal({{0, 0}, {-.1f, .28f}, {.12f, .26f}}, Steel).Around(5, axis::Forward).At(-.32f, .62f, .51f);
    m.Box({.48f, .045f, .04f}, Slate).At(.44f, .7f, .46f).Row(5, {0, .1f, 0});
    m.Disc(.035f, Glow(Lime), 6).At(.6f, .32f, .46f);
}

void SculptVentPipe(ModelBuilder& m) {
    // Bands count the segments between points from 0, so band 3 is the dark neck from .95 to 1.1,
    // under the cowl.
    m.Lathe({{.24f, 0}, {.14f, .18f}, {.14f, .95f}, {.11f, .95f}, {.11f, 1.1f}}, Silver).Band(3, Ink);
    m.Lathe({{.27f, 1.08f}, {.27f, 1.12f}, {0, 1.3f}}, Steel);
}

void SculptStairHut(ModelBuilder& m, Color walls) {
    constexpr Vec3 Size{2.6f, 2.7f, 2.6f};
    fittings::AddWalls(m, Size, walls);
    m.Box({3, .18f, 3}, White).Bevel(.04f).On(0, Size.y, 0);
    m.Group(fittings::Door, Blue).Scale(.85f).At(0, 0, Size.z / 2);
    // Set on the front first, then yawed to the side and copied opposite. This fits because the
    // hut is square.
    m.Group(fittings::Casement, Vec2(1.1f, .8f)).At(0, 1.7f, Size.x / 2).Yaw(90).Around(2);
    m.Dome(.11f, Glow(Cream), 6).Pitch(90).At(0, 2.42f, Size.z / 2);
}

void SculptPlanter(ModelBuilder& m) {
    m.Box({1.45f, .5f, .5f}, Brick).Taper(1.08f, 1.15f).Inlay(Up, .06f, Brown).On(0, 0, 0);
    m.Sphere(.4f, Lime, 7).Roll(20).At(0, .8f, 0);
    m.Sphere(.32f, Green, 6).Pitch(25).At(.48f, .7f, 0).Mirror();
    m.Sphere(.06f, Coral, 4).At(.3f, .92f, .26f).Row(2, {.42f, -.12f, .02f}).Around(2);
}

}  // namespace

ModelData models::WaterTower() { return Built<SculptWaterTower>(); }
ModelData models::RadioMast() { return Built<SculptRadioMast>(); }
ModelData models::SatelliteDish() { return Built<SculptSatelliteDish>(); }
ModelData models::Cooler() { return Built<SculptCooler>(); }
ModelData models::VentPipe() { return Built<SculptVentPipe>(); }
ModelData models::StairHut(Color walls) { return Built<SculptStairHut>(walls); }
ModelData models::Planter() { return Built<SculptPlanter>(); }
