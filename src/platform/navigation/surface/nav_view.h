// A baked mesh as seen through one mask of areas: every search that `Navigation` and the agents make. For the
// navigation folder only. Heights are the baked ones until they are settled.
#pragma once

#include <optional>
#include <span>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/base/ref.h"
#include "platform/navigation/surface/islands.h"

class NavSurface;

struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

// The polygons that a path leads through, in order.
using Corridor = std::vector<dtPolyRef>;

class NavView : public Tracked {
public:
    static constexpr int LongestCorridor = 1024;

    NavView(NavSurface& surface, NavAreaMask areas);

    NavAreaMask Areas() const { return areas; }
    const dtQueryFilter& Filter() const { return filter; }
    dtNavMeshQuery& Query() const;
    Vec3 Settle(Vec3 point) const;
    int IslandOf(const NavPoint& point) const { return islands.Of(point.polygon); }

    // Within `reach` of the point, or of the line that hangs `depth` below it.
    std::optional<NavPoint> Nearest(Vec3 point, float reach, float depth = 0) const;
    // Where to stand to be near a point that may be far above the ground; on one island if that is given.
    std::optional<NavPoint> Beneath(Vec3 point, int island = Islands::None);

    // Both ends are on one island. The result lasts until the next call.
    const Corridor& FindCorridor(const NavPoint& from, const NavPoint& to);
    // Rises with the work that `FindCorridor` has done: polygons tried.
    int64_t Effort() const { return effort; }
    // Of the shortest way through a corridor, with both its ends; at most `most` of them.
    std::vector<NavPoint> Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> corridor,
                                  int most = LongestCorridor) const;

private:
    struct Search;
    struct Approach {
        Vec3 point;
        int island;
        std::optional<NavPoint> found;
    };

    std::optional<NavPoint> Run(Search& search) const;
    void Straighten(Vec3 from, Vec3 to, Corridor& corridor) const;
    bool CutAcross(std::span<const NavPoint> corners, size_t first, Corridor& corridor) const;
    Corridor StraightWay(const NavPoint& from, const NavPoint& to) const;

    NavSurface& surface;
    NavAreaMask areas;
    dtQueryFilter filter;
    dtQueryFilter cheapestOnly;
    Islands islands;
    std::optional<Approach> lastApproach;  // everybody is after the same hero
    Corridor lastCorridor;
    int64_t effort = 0;
};
