// Which layout each district's blocks get.
#include "content/city/districts/districts.h"

#include "content/city/city_parts.h"
#include "content/city/districts/town.h"

namespace city {

std::vector<Placement> LayBlock(const BlockSpot& block) {
    switch (block.district) {
        case District::Towers: return LayTowers(block);
        case District::Shops: return LayShops(block);
        case District::Houses: return LayHouses(block);
        case District::Park: return LayPark(block);
        case District::Harbour: return LayHarbour(block);
    }
    // Reached only by a value outside the enum: such a block stays empty.
    return {};
}

void LayDistricts(Surveyor& surveyor) {
    for (const BlockSpot& block : AllBlocks()) {
        for (const Placement& thing : LayBlock(block)) surveyor.Add(thing);
        // Asked of each block whatever its district, because row and column alone decide: block
        // (1, 0) gets a ship, while (2, 0) and inland blocks get an empty list.
        for (const Placement& ship : LayMoorings(block, SeaLevel)) surveyor.Add(ship);
    }
}

}  // namespace city
