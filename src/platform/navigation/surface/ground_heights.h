// The true height of the ground. Baked polygons float a little and smooth over kerbs, which would show at
// every foot and wheel. For `NavSurface` only.
#pragma once

#include "platform/navigation/bake/nav_geometry.h"

class GroundHeights {
public:
    explicit GroundHeights(const NavGeometry& geometry);

    // A point of the baked mesh, moved up or down onto the ground that it stands for.
    Vec3 Settle(Vec3 point) const;

private:
    void Add(const NavTriangle& triangle);
    IVec2 SquareOf(Vec3 point) const;

    Bounds bounds;
    int columns = 0;
    std::vector<NavTriangle> triangles;
    std::vector<std::vector<uint32_t>> squares;  // the triangles that may lie over each
};
