// What the built-up districts share: how a building meets its street, and how a block's chance is seeded.
#pragma once

#include "content/city/city_plan.h"
#include "content/city/placement.h"
#include "content/models/buildings/buildings.h"
#include "platform/math/random.h"
#include "platform/math/rotation.h"

namespace city {

// The same for every run; change it to see another city.
inline constexpr uint64_t CitySeed = 1977;

// One source for each block, so that changing one district leaves the others as they were.
RandomSource BlockChance(const BlockSpot& block, uint64_t salt);

// A side of a block, with the yaw that turns a building's door towards its street.
struct Frontage {
    Vec3 middle;   // of the block's edge, on the ground
    Vec3 along;    // to the right, seen from the street
    Vec3 inwards;  // from the street into the block
    float yaw = 0;
};
// South, east, north and west.
std::array<Frontage, 4> Frontages(const BlockSpot& block);

// A building whose door is `setBack` metres in from the edge at `offset` along it.
Placement Facing(const Building& building, const Frontage& side, float offset, float setBack,
                 const ModelData& far = {});
// What stands on a roof: on `building`'s deck, at a point in its own footprint.
Placement OnRoof(const Placement& building, const ModelData& model, Vec3 solid, Vec2 spot, float turn = 0);

}  // namespace city
