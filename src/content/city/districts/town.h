// The built-up districts: what stands on a block of towers, of shops or of houses. The city lays each block
// from its spot alone, so a block looks the same in every run and on every machine.
//
//     for (const Placement& thing : city::LayShops(city::Block(2, 3))) surveyor.Add(thing);
#pragma once

#include <vector>

#include "content/city/city_plan.h"
#include "content/city/placement.h"

namespace city {

// Two to four towers of 40 to 90 m round a paved plaza.
std::vector<Placement> LayTowers(const BlockSpot& block);
// A ring of shop fronts facing the four streets, with flats above and machinery on the roofs.
std::vector<Placement> LayShops(const BlockSpot& block);
// Houses in gardens along the four streets, round a shared lawn.
std::vector<Placement> LayHouses(const BlockSpot& block);

}  // namespace city
