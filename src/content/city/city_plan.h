// The plan of the city, from which its ground, buildings, colliders, navigation mesh, way-points and map
// picture are all made. The island is 8×8 blocks around the origin; x runs east and z north.
//
//     for (const BlockSpot& block : city::AllBlocks())
//         if (block.district == District::Park) LayPark(street, block);
#pragma once

#include <vector>

#include "platform/math/geometry.h"

namespace city {

inline constexpr int Blocks = 8;
// From the middle of one road to the middle of the next.
inline constexpr float BlockPitch = 80;
// Kerb to kerb: two lanes each way.
inline constexpr float RoadWidth = 12;
inline constexpr float LaneWidth = RoadWidth / 4;
inline constexpr float PavementWidth = 4;
inline constexpr float KerbHeight = .15f;
// From the origin to the middle of the ring road.
inline constexpr float HalfSize = Blocks * BlockPitch / 2;
// The sea wall stands just beyond the ring road's outer pavement, and the unseen rim on it.
inline constexpr float ShoreLine = HalfSize + RoadWidth / 2 + PavementWidth;
// No form flies higher than this.
inline constexpr float Ceiling = 240;

enum class District { Towers, Shops, Houses, Park, Harbour };

struct BlockSpot {
    int column = 0;  // 0 in the west
    int row = 0;     // 0 in the south
    District district = District::Shops;
    // Between its pavements, at ground level: what can be built on.
    Bounds area;
    Vec3 Centre() const { return area.Center(); }
};

District DistrictOf(int column, int row);
BlockSpot Block(int column, int row);
// Row by row from the south-west.
const std::vector<BlockSpot>& AllBlocks();

// The middle of the road between blocks: `index` 0..8 from the west or the south.
float RoadLine(int index);

// Where the hero starts: on a pavement in the middle of town, facing north.
Vec3 HeroStart();
// Nothing is parked or set up this close to the start, so that the first rope shot meets the tower.
inline constexpr float StartClearance = 25;

}  // namespace city
