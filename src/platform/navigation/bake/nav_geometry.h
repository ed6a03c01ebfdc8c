// What a navigation mesh is baked from, and the walker that it is baked for. For the navigation folder only.
#pragma once

#include <array>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/navigation/nav_area.h"

namespace nav_bake {

// Metres. Every agent shares these, so one that is wider brushes the walls.
inline constexpr float Clearance = 0.5f;
inline constexpr float Headroom = 2;
inline constexpr float HighestStep = 0.5f;
inline constexpr float SteepestSlope = 40;  // degrees

inline constexpr float CellSize = 0.5f;
inline constexpr float CellHeight = 0.1f;
inline constexpr int CellsPerTile = 96;
inline constexpr float TileSize = CellsPerTile * CellSize;

}  // namespace nav_bake

// Wound like a mesh's.
using NavTriangle = std::array<Vec3, 3>;

inline bool IsGentle(const NavTriangle& triangle) {
    const Vec3 normal = Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    return normal.y > Length(normal) * std::cos(Radians(nav_bake::SteepestSlope));
}

struct NavPiece {
    std::vector<NavTriangle> triangles;
    Bounds bounds;
    NavArea area;
    bool solid = false;  // filled from its lowest face to its highest
};

struct NavGeometry {
    std::vector<NavPiece> pieces;
    Bounds groundBounds;                             // round all but the obstacles
    std::array<float, NavArea::Count> extraCosts{};  // above 1
};
