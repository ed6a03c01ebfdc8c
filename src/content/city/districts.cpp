// Which layout each district's blocks get.
#include "content/city/city_parts.h"
#include "content/city/districts/town.h"
#if __has_include("content/city/districts/districts.h")
#include "content/city/districts/districts.h"
#define CITY_HAS_PARK_AND_HARBOUR 1
#endif

namespace city {
namespace {

std::vector<Placement> LayoutOf(const BlockSpot& block) {
    switch (block.district) {
        case District::Towers: return LayTowers(block);
        case District::Shops: return LayShops(block);
        case District::Houses: return LayHouses(block);
#ifdef CITY_HAS_PARK_AND_HARBOUR
        case District::Park: return LayPark(block);
        case District::Harbour: return LayHarbour(block);
#else
        default: break;
#endif
    }
    return {};
}

}  // namespace

void LayDistricts(Surveyor& surveyor) {
    for (const BlockSpot& block : AllBlocks()) {
        for (const Placement& thing : LayoutOf(block)) surveyor.Add(thing);
    }
}

}  // namespace city
