// A harbour block. On the shore its quay faces the sea, with cranes on their rails, bollards along the edge
// and the container yard behind; inland it is a yard between warehouses. The corner block on the open sea
// holds the harbour light.
#include "content/city/districts/districts.h"
#include "content/models/harbour/harbour_props.h"
#include "content/models/props/landmarks.h"
#include "content/models/vehicles/far_traffic.h"
#include "content/palette.h"
#include "platform/math/random.h"

using namespace districts;
using namespace palette;

namespace {

constexpr Color Cargo[] = {Coral, Gold, Green, Blue, Brick, Violet, Mint};
constexpr Color Cranes[] = {Coral, Gold};
constexpr Color Walls[] = {Mint, Sand, Silver, Coral};
constexpr Color Cabs[] = {Red, Blue, White};

// The crane stands across its two rails, and is only as solid as its legs' reach.
constexpr float CraneFromEdge = 2.5f + models::QuayRailSpan / 2;
constexpr Vec3 CraneSolid{11.5f, 25, 11.5f};
constexpr Vec3 BollardSolid{.6f, .7f, .6f};
constexpr int MostInStack = 3;
// From the sea wall to a moored ship's middle: half its beam and a fender's width.
constexpr float MooringOffWall = 9;
constexpr float StackGap = .4f;

// South on the first row, else west in the first column; inland there is none.
bool OnTheShore(const city::BlockSpot& block) { return block.row == 0 || block.column == 0; }
float SeaYaw(const city::BlockSpot& block) { return block.row == 0 ? 180 : -90; }

Vec3 WarehouseSolid() { return models::WarehouseSize + Vec3(0, models::WarehouseRidge, 0); }

// A stack of containers that lies along x; the bottom one carries the solid of the whole stack.
void AddStack(Lot& lot, Vec2 at, int height, RandomSource& random) {
    constexpr Vec3 Box = models::ContainerSize;
    for (int level = 0; level < height; ++level) {
        city::Placement& container = lot.Tall(models::Container(random.Pick(Cargo)), at, 90,
                                              level == 0 ? Box * Vec3(1, height, 1) : Vec3(0));
        container.foot.y += Box.y * float(level);
    }
}

// Rows of stacks along x, from `corner`'s near end.
void AddYard(Lot& lot, Vec2 corner, int columns, int rows, RandomSource& random) {
    constexpr Vec3 Box = models::ContainerSize;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 at = corner + Vec2((Box.z + 1) * float(column), (Box.x + StackGap) * float(row));
            AddStack(lot, at, random.Range(1, MostInStack + 1), random);
        }
    }
}

void AddForklift(Lot& lot, Vec2 at, float yaw) {
    lot.Prop(models::Forklift(), at, yaw, models::ForkliftSize);
}

void AddTruck(Lot& lot, Vec2 at, float yaw, RandomSource& random) {
    lot.Prop(models::ContainerTruck(random.Pick(Cabs), random.Pick(Cargo)), at, yaw,
             models::ContainerTruckSize);
}

void LayQuay(Lot& lot, const city::BlockSpot& block, RandomSource& random) {
    const Vec2 half = lot.Half();
    const float edge = half.y;
    // The open corner gives its west end to the light.
    const bool corner = block.row == 0 && block.column == 0;
    const float lightAt = half.x - models::HarbourLightRadius - .5f;
    if (corner)
        lot.Tall(models::HarbourLight(), {lightAt, edge - models::HarbourLightRadius - .5f}, 0, {6, 15, 6});
    const int cranes = corner ? 1 : 2;
    for (int crane = 0; crane < cranes; ++crane) {
        const float across = cranes == 1 ? -8 : -13 + 26.f * float(crane);
        lot.Tall(models::DockCrane(random.Pick(Cranes)), {across, edge - CraneFromEdge}, 0, CraneSolid);
    }
    for (float along = -half.x + 3; along < (corner ? lightAt - 8 : half.x - 2); along += 6) {
        lot.Prop(models::Bollard(), {along, edge - 1.6f}, 0, BollardSolid);
    }
    AddYard(lot, {-half.x + 7, -4}, 2, 3, random);
    AddForklift(lot, {-half.x + 12, 8.5f}, 90);
    const Vec3 office = models::HarbourOfficeSize;
    if ((block.column + block.row) % 2 == 0) {
        lot.Tall(models::HarbourOffice(), {half.x - office.x / 2 - 3, -4}, 0, office);
    } else {
        AddYard(lot, {half.x - 17, -4}, 2, 2, random);
        AddForklift(lot, {half.x - 9, 4}, -90);
    }
    const Vec3 shed = models::WarehouseSize;
    lot.Tall(models::Warehouse(random.Pick(Walls)), {-half.x + shed.x / 2 + 2, -edge + shed.z / 2 + 1}, 0,
             WarehouseSolid());
    AddTruck(lot, {8, -edge + 9}, 90, random);
}

void LayYard(Lot& lot, RandomSource& random) {
    const Vec2 half = lot.Half();
    const Vec3 shed = models::WarehouseSize;
    const float back = half.y - shed.z / 2 - 1;
    lot.Tall(models::Warehouse(random.Pick(Walls)), {-half.x + shed.x / 2 + 2, back}, 180, WarehouseSolid());
    lot.Tall(models::Warehouse(random.Pick(Walls)), {half.x - shed.x / 2 - 2, -back}, 0, WarehouseSolid());
    AddYard(lot, {-half.x + 7, -half.y + 4}, 2, 3, random);
    AddYard(lot, {half.x - 27, 7}, 2, 2, random);
    AddTruck(lot, {6, -2}, 90, random);
    AddTruck(lot, {-8, 4}, -90, random);
    AddForklift(lot, {half.x - 6, 8}, 180);
}

}  // namespace

std::vector<city::Placement> LayHarbour(const city::BlockSpot& block) {
    RandomSource random(uint64_t(block.column * city::Blocks + block.row) + 101);
    const bool shore = OnTheShore(block);
    Lot lot(block, shore ? SeaYaw(block) : 90.f * float(block.column % 2));
    lot.Ground(models::QuayApron(lot.Size(), shore));
    if (shore) {
        LayQuay(lot, block, random);
    } else {
        LayYard(lot, random);
    }
    return std::move(lot).Things();
}

std::vector<city::Placement> LayMoorings(const city::BlockSpot& block, float seaLevel) {
    // Every other shore block, so that ships longer than a block never meet.
    if (!OnTheShore(block) || (block.column + block.row) % 2 == 0) return {};
    Lot lot(block, SeaYaw(block));
    const Vec3 middle = block.Centre();
    const float wallFromMiddle = city::ShoreLine + (block.row == 0 ? middle.z : middle.x);
    city::Placement& ship = lot.Ground(models::CargoShip(), {0, wallFromMiddle + MooringOffWall}, 90);
    ship.foot.y = seaLevel;
    return std::move(lot).Things();
}
