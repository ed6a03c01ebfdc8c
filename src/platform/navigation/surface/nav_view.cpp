/*
 * Sets up a view's two filters, one for all areas of its mask at their costs and one for just the
 * cheapest of them, and hands queries and heights on to the surface.
 */
#include "platform/navigation/surface/nav_view.h"

#include "platform/navigation/surface/nav_surface.h"

NavView::NavView(NavSurface& surface, NavAreaMask areas)
    : surface(surface), areas(areas), islands(surface.Polygons(), areas) {
    NavAreaMask cheapest;
    float lowestCost = Infinity;
    for (NavArea area; area.index < NavArea::Count; ++area.index) {
        const float cost = surface.Cost(area);
        filter.setAreaCost(area.index, cost);
        if (!areas.Has(area) || cost > lowestCost) continue;
        // A lower cost starts the set afresh and an equal one joins it.
        cheapest = cost < lowestCost ? NavAreaMask(area) : cheapest.With(area);
        lowestCost = cost;
    }
    filter.setIncludeFlags(areas.Bits());
    cheapestOnly.setIncludeFlags(cheapest.Bits());
}

dtNavMeshQuery& NavView::Query() const { return surface.Query(); }

Vec3 NavView::Settle(Vec3 point) const { return surface.Heights().Settle(point); }
