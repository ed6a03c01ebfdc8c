// A baked navigation mesh. For the navigation folder only, which works through its views.
#pragma once

#include <list>

#include "platform/navigation/surface/ground_heights.h"
#include "platform/navigation/surface/nav_view.h"

class NavSurface {
public:
    explicit NavSurface(const NavGeometry& geometry);

    // Made on first use, and ended with the surface.
    NavView& View(NavAreaMask areas);

    const dtNavMesh& Polygons() const { return polygons; }
    dtNavMeshQuery& Query() { return query; }
    const GroundHeights& Heights() const { return heights; }
    float Cost(NavArea area) const { return 1 + extraCosts[area.index]; }

private:
    dtNavMesh polygons;
    dtNavMeshQuery query;
    GroundHeights heights;
    std::array<float, NavArea::Count> extraCosts;
    std::list<NavView> views;
};
