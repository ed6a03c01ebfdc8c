/*
 * Sculpts the meshes of the harbour's props out of boxes, panels, limbs and other models. Each
 * sculpting function adds pieces to the `ModelBuilder` that it is handed, and chained calls then
 * turn, move and repeat each piece about the model's origin, so their order matters. The public
 * functions at the end hand a sculpting function to `Built`, which runs it once for each distinct
 * set of arguments and shares the mesh from then on. Flat paint is layered at one, two and three
 * times `Proud`, so that no layer lies in the plane of the one beneath it.
 */
#include "content/models/harbour/harbour_props.h"

#include "content/models/buildings/fittings.h"
#include "content/models/kit/model_builder.h"
#include "content/models/props/landmarks.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;
using namespace fittings;

constexpr Color Concrete = Lerp(Silver, Sand, .25f);
constexpr Color Rubber = Charcoal;
constexpr Color Hazard = Gold;

// Flat on the ground, `height` up.
Placement& Lay(Placement& flat, float height) { return flat.Pitch(-90).At(0, height, 0); }

void AddRollerDoor(ModelBuilder& m) {
    m.Panel({6.4f, 6.6f}, Hazard).On(0, 0, Proud);
    m.Panel({5.6f, 6.2f}, Silver).On(0, 0, 2 * Proud);
    m.Panel({5.6f, .1f}, Steel).At(0, .5f, 3 * Proud).Row(12, {0, .5f, 0});
    m.Box({6.2f, .55f, .5f}, Steel).Chamfer(.1f).At(0, 6.45f, .25f);
}

// The skylights' pitch follows from the roof: a ridge 2 high over half the depth, 8, slopes at
// about 14 degrees. Change `WarehouseRidge` or the depth, and that angle has to change too.
void SculptWarehouse(ModelBuilder& m, Color walls) {
    constexpr Vec3 Size = models::WarehouseSize;
    m.Shadow(Size.x + 4, Size.z + 4);
    AddWalls(m, Size, walls);
    // Ribs down the long walls, so that the sheeting reads from afar.
    m.Box({.35f, Size.y - .6f, .2f}, walls.Shaded(.85f))
        .On(0, .6f, Size.z / 2)
        .Row(9, {Size.x / 9, 0, 0})
        .Around(2);
    // The taper keeps the length and closes the depth to nothing at the top, which makes a ridge
    // along x. The underside is left out because it rests on the walls.
    m.Box({Size.x + .8f, models::WarehouseRidge, Size.z + .8f}, Steel)
        .Taper(1, 0)
        .Face(Front, walls)
        .Face(Back, walls)
        .Without(Down)
        .On(0, Size.y, 0);
    m.Box({Size.x + 1, .3f, Size.z + 1}, Slate).On(0, Size.y - .15f, 0);
    // Grouping lets the row repeat the whole door at once. Two copies 11 apart, centred on x = 0,
    // stand at -5.5 and 5.5. With frames 6.4 wide they begin 2.3 from the middle, which leaves
    // room for the small door there.
    m.Group(AddRollerDoor).At(0, 0, Size.z / 2).Row(2, {11, 0, 0});
    // The sign's centre is at 9 - 1.1 = 7.9 and so its lower edge at 7.2, above the roller doors'
    // boxes, which end at 6.725.
    m.Panel({5, 1.4f}, White).At(0, Size.y - 1.1f, Size.z / 2 + Proud);
    m.Panel({4.4f, .9f}, Blue).At(0, Size.y - 1.1f, Size.z / 2 + 2 * Proud);
    m.Group(Door, Brick).At(0, 0, Size.z / 2);
    // The front is skipped because the doors and the sign take it up. The lambda can read `Size`
    // without a capture because it is a compile-time constant.
    OnEachWall(m, Size, [](ModelBuilder& m, Wall wall, float length) {
        if (wall != Wall::Front) m.Group(Pane, Vec2(length - 3, .9f), WindowGlass).At(0, Size.y - 1.6f, 0);
    });
    // Skylights down the roof.
    m.Panel({2, 3}, Sky)
        .Pitch(-90 + 14)
        .At(0, Size.y + models::WarehouseRidge / 2 + .1f, Size.z / 4)
        .Row(4, {6, 0, 0})
        .Mirror();
}

void SculptHarbourOffice(ModelBuilder& m) {
    constexpr Vec3 Size = models::HarbourOfficeSize;
    constexpr Vec3 Lookout{4, 2.6f, 4};
    m.Shadow(Size.x + 3, Size.z + 3);
    AddWalls(m, Size, White);
    // A tenth wider than the walls, the band stands .05 out from each. It spans 3.3 to 4, between
    // the heights given to the two rows of windows.
    m.Box({Size.x + .1f, .7f, Size.z + .1f}, Blue).On(0, 3.3f, 0);
    OnEachWall(m, Size, [](ModelBuilder& m, Wall wall, float length) {
        // The front gets no lower row, since the door and its canopy are there.
        if (wall != Wall::Front) AddWindows(m, length, 1.9f);
        AddWindows(m, length, 5.2f);
    });
    m.Group(Door, Blue).At(0, 0, Size.z / 2);
    m.Box({3.4f, .25f, 1.6f}, Blue).At(0, 2.8f, Size.z / 2 + .8f);
    AddFlatRoof(m, Size);
    // The lookout, glazed all round.
    m.Box({Lookout.x, .5f, Lookout.z}, White).On(0, Size.y, -1);
    m.Box({Lookout.x - .3f, Lookout.y, Lookout.z - .3f}, Lerp(WindowGlass, Sky, .3f)).On(0, Size.y + .5f, -1);
    m.Box(Vec3(.2f, Lookout.y, .2f), White)
        .On(Lookout.x / 2 - .15f, Size.y + .5f, Lookout.z / 2 - 1.15f)
        .Mirror()
        .Row(2, {0, 0, -Lookout.z + .3f});
    // The roof's height adds up what is under it: walls 7, sill .5 and glass 2.6 put it at 10.1.
    m.Box({Lookout.x + .8f, .4f, Lookout.z + .8f}, Blue).Taper(.3f).On(0, Size.y + .5f + Lookout.y, -1);
    m.Cylinder(.06f, 5, Silver, 4).On(Size.x / 2 - 1, Size.y, Size.z / 2 - 1);
    // A decal shows only from its front, so there are two pennants back to back, and from either
    // side one is seen, pointing to the viewer's right. Each starts .06 from the mast's axis,
    // which is the mast's radius.
    m.Decal({{0, 0}, {1.6f, .45f}, {0, .9f}}, Red).At(Size.x / 2 - .94f, Size.y + 3.9f, Size.z / 2 - 1);
    m.Decal({{0, 0}, {1.6f, .45f}, {0, .9f}}, Red)
        .Yaw(180)
        .At(Size.x / 2 - 1.06f, Size.y + 3.9f, Size.z / 2 - 1);
}

void SculptForklift(ModelBuilder& m) {
    m.Shadow(1.6f, 3.4f);
    m.Box({1.2f, .9f, 2.2f}, Hazard).Bevel(.1f).On(0, .3f, -.4f);
    m.Box({1.15f, .5f, .7f}, Slate).Chamfer(.15f).On(0, 1.15f, -1.15f);
    m.Box({.5f, .1f, .5f}, Charcoal).On(0, 1.2f, -.2f);
    m.Box({.5f, .6f, .1f}, Charcoal).On(0, 1.25f, -.5f);
    // The posts lean inwards: their tops, at z = .2 and -1.1, end under the overhead guard, which
    // spans -1.2 to .3.
    m.Limb({.55f, 1.2f, .45f}, {.55f, 2.3f, .2f}, Vec2(.07f), Charcoal).Mirror();
    m.Limb({.55f, 1.2f, -1.3f}, {.55f, 2.3f, -1.1f}, Vec2(.07f), Charcoal).Mirror();
    m.Box({1.2f, .08f, 1.5f}, Charcoal).On(0, 2.25f, -.45f);
    // The mast and its forks.
    m.Box({.12f, 2.2f, .14f}, Steel).On(.35f, .1f, .85f).Mirror();
    m.Box({.9f, .12f, .12f}, Steel).At(0, 2.2f, .85f);
    m.Box({.9f, .5f, .1f}, Slate).On(0, .25f, .95f);
    // The forks are 1.1 long about z = 1.5, so they start at .95, inside the plate that carries
    // them.
    m.Box({.14f, .06f, 1.1f}, Silver).On(.3f, .15f, 1.5f).Mirror();
    // The roll comes before the move, as it lays the axle along x about the origin. Rolled after
    // it, the wheel would swing away from its place.
    m.Cylinder(.3f, .25f, Rubber, 6).Roll(90).At(.55f, .3f, .4f).Row(2, {0, 0, -1.6f}).Mirror();
    m.Box({.3f, .15f, .05f}, Glow(Cream)).At(.3f, 1.05f, .71f).Mirror();
}

void SculptContainerTruck(ModelBuilder& m, Color cab, Color container) {
    constexpr float CabFront = models::ContainerTruckSize.z / 2;
    m.Shadow(3, models::ContainerTruckSize.z + .6f);
    m.Box({2.4f, 2.1f, 2.2f}, cab).Bevel(.15f).Taper(.92f, .85f).On(0, 1.1f, CabFront - 1.2f);
    m.Box({2.2f, .8f, .1f}, Sky).Pitch(8).At(0, 2.6f, CabFront - .08f);
    m.Box({2.45f, .35f, .2f}, Silver).At(0, 1.1f, CabFront - .05f);
    // The lamps' centres lie .07 beyond `CabFront`, because the bumper's face already reaches .05
    // beyond it.
    m.Box({.4f, .2f, .05f}, Glow(Cream)).At(.85f, 1.35f, CabFront + .07f).Mirror();
    m.Box({2.2f, .35f, models::ContainerTruckSize.z - .4f}, Slate).On(0, .75f, 0);
    m.Cylinder(.5f, .4f, Rubber, 8).Roll(90).At(1.05f, .5f, CabFront - 1.6f).Mirror();
    // The axles are 1.15 apart, just more than the 1.08 that an eight-sided wheel of radius .5
    // measures across its corners, so the wheels do not touch.
    m.Cylinder(.5f, .4f, Rubber, 8).Roll(90).At(1.05f, .5f, -4.6f).Row(2, {0, 0, 1.15f}).Mirror();
    // Scaled first and raised afterwards, so that the height is not scaled as well. The chassis is
    // .35 thick from .75 up, and its top is the 1.1 given here.
    m.Include(models::Container(container)).Scale({.85f, 1.05f, 1.2f}).At(0, 1.1f, -1.4f);
}

void SculptBollard(ModelBuilder& m) {
    m.Shadow(.8f, .8f);
    // The last point has radius 0 and closes the top. The widest radius, .3, is also
    // `models::BollardRadius`, so change the two together.
    m.Lathe({{.3f, 0}, {.22f, .1f}, {.19f, .45f}, {.3f, .55f}, {.3f, .65f}, {0, .72f}}, Charcoal, 7)
        .Band(3, Hazard);
}

// `HarbourLightRadius` and the height noted beside it describe the scaled model, so they depend on
// this factor.
void SculptHarbourLight(ModelBuilder& m) { m.Include(models::Lighthouse()).Scale(.45f); }

// Both sides of `size` must be over 6, or the painted lines, which stop 3 short of each end, have
// no length left. On an apron 40 wide the four lanes lie at x = -15, -5, 5 and 15.
void SculptQuayApron(ModelBuilder& m, Vec2 size, bool quay) {
    constexpr float Lane = .25f;
    Lay(m.Panel(size, Concrete), Proud);
    // Bays for the stacks, and lanes between them.
    Lay(m.Panel({Lane, size.y - 6}, White), 2 * Proud).Row(4, {size.x / 4, 0, 0});
    // `At` adds to the height that `Lay` has already given, so the 0 here keeps the paint above
    // the concrete.
    Lay(m.Panel({size.x - 6, Lane}, White), 2 * Proud).At(0, 0, -size.y / 6);
    Lay(m.Panel({size.x - 6, .5f}, Hazard), 2 * Proud).At(0, 0, -size.y / 2 + 2);
    if (!quay) return;
    const float edge = size.y / 2;
    m.Box({size.x, .3f, .8f}, Lerp(Concrete, White, .4f)).Chamfer(.1f).On(0, 0, edge - .4f);
    Lay(m.Panel({size.x, .45f}, Hazard), 2 * Proud).At(0, 0, edge - 1.2f);
    // With `size.y` 40 the edge is at 20 and the two tracks at 17.5 and 6.5. Each is a dark bed
    // with two rails, .25 to either side of its middle.
    for (float rail : {edge - 2.5f, edge - 2.5f - models::QuayRailSpan}) {
        Lay(m.Panel({size.x, .9f}, Slate), 2 * Proud).At(0, 0, rail);
        Lay(m.Panel({size.x, .12f}, Silver), 3 * Proud).At(0, 0, rail).Row(2, {0, 0, .5f});
    }
}

}  // namespace

ModelData models::Warehouse(Color walls) { return Built<SculptWarehouse>(walls); }
ModelData models::HarbourOffice() { return Built<SculptHarbourOffice>(); }
ModelData models::Forklift() { return Built<SculptForklift>(); }
ModelData models::ContainerTruck(Color cab, Color container) {
    return Built<SculptContainerTruck>(cab, container);
}
ModelData models::Bollard() { return Built<SculptBollard>(); }
ModelData models::HarbourLight() { return Built<SculptHarbourLight>(); }
ModelData models::QuayApron(Vec2 size, bool quay) { return Built<SculptQuayApron>(size, quay); }
