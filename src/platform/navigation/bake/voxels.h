// Turns geometry into the columns of solid spans that a tile is traced from. For the tile baker only.
#pragma once

#include <recastnavigation/Recast.h>

#include "platform/navigation/bake/nav_geometry.h"

namespace nav_bake {

inline int HeightInCells(float metres) { return static_cast<int>(std::lround(metres / CellHeight)); }

// The library keeps 0 for what cannot be walked on.
inline uint8_t VoxelArea(NavArea area) { return area.index + 1; }
inline NavArea AreaOfVoxel(uint8_t voxelArea) { return {static_cast<uint8_t>(voxelArea - 1)}; }

void Voxelize(const NavGeometry& geometry, rcHeightfield& field);

}  // namespace nav_bake
