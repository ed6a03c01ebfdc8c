// The pieces of the city, for its own files: each lays one kind of thing across the whole plan.
#pragma once

#include "content/city/city_plan.h"
#include "content/city/surveyor.h"

namespace city {

// Below the foot of the sea wall.
inline constexpr float SeaLevel = -2.5f;
// From the origin to the outer edge of the ring road, where its outer pavement begins.
inline constexpr float RingEdge = HalfSize + RoadWidth / 2;

// Roads with their markings, pavements with kerbs, and the yard of every block.
void LayStreets(Surveyor& surveyor);
// The outer pavement, the sea wall, the water and the hills beyond, and the rim that keeps everyone in.
void LayShore(Surveyor& surveyor);
// What stands on one block, from its district's layout.
std::vector<Placement> LayBlock(const BlockSpot& block);
// Every block's buildings, and the ships moored off the harbour.
void LayDistricts(Surveyor& surveyor);
// Lamps, trees, benches and hydrants along the pavements.
void LayStreetFurniture(Surveyor& surveyor);

}  // namespace city
