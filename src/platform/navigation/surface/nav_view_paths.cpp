// A view's searches for a way from one point to another.
#include <cfloat>
#include <utility>

#include <recastnavigation/DetourNode.h>
#include <recastnavigation/DetourPathCorridor.h>

#include "platform/navigation/surface/nav_view.h"

namespace {

// Polygons.
constexpr int LongestShortcut = 128;
constexpr int LongestJoin = 12;
// Corners.
constexpr int Lookahead = 8;
constexpr int MostCutsPerCorner = 3;
// A corner may touch a wall, so a ray towards it ends this far short.
constexpr float RayInset = 0.01f;

}  // namespace

// The last way is used again while its ends stay in their polygons: the route line asks in every frame.
const Corridor& NavView::FindCorridor(const NavPoint& from, const NavPoint& to) {
    if (lastCorridor.empty() || lastCorridor.front() != from.polygon || lastCorridor.back() != to.polygon) {
        int count = 0;
        lastCorridor.resize(LongestCorridor);
        Query().findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter,
                         lastCorridor.data(), &count, LongestCorridor);
        lastCorridor.resize(count);
        if (count > 1) effort += Query().getNodePool()->getNodeCount();
    }
    Straighten(from.position, to.position, lastCorridor);
    return lastCorridor;
}

std::vector<NavPoint> NavView::Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> corridor,
                                       int most) const {
    float places[3 * LongestCorridor];
    dtPolyRef entered[LongestCorridor];
    int count = 0;
    Query().findStraightPath(&from.x, &to.x, corridor.data(), static_cast<int>(corridor.size()), places,
                             nullptr, entered, &count, most);
    std::vector<NavPoint> corners(count);
    for (int i = 0; i < count; ++i)
        corners[i] = {entered[i], {places[3 * i], places[3 * i + 1], places[3 * i + 2]}};
    return corners;
}

// The search measures between the middles of edges, so among large polygons it bends round corners that are
// only the mesh's own. This leaves out each corner that can be seen past.
void NavView::Straighten(Vec3 from, Vec3 to, Corridor& corridor) const {
    size_t first = 0;
    const auto cornersAhead = [&] {
        return Corners(from, to, std::span(corridor).subspan(first), Lookahead);
    };
    for (int guard = 0; guard < LongestCorridor && first < corridor.size(); ++guard) {
        std::vector<NavPoint> ahead = cornersAhead();
        for (int cuts = 0; cuts < MostCutsPerCorner && CutAcross(ahead, first, corridor); ++cuts)
            ahead = cornersAhead();
        if (ahead.size() < 3) return;
        from = ahead[1].position;
        first = std::find(corridor.begin() + first, corridor.end(), ahead[1].polygon) - corridor.begin();
    }
}

// From the first of the corners, which is in polygon `first`, to the farthest in sight beyond the second.
bool NavView::CutAcross(std::span<const NavPoint> corners, size_t first, Corridor& corridor) const {
    for (; corners.size() > 2; corners = corners.first(corners.size() - 1)) {
        const NavPoint& far = corners.back();
        const Corridor way = StraightWay({corridor[first], corners[0].position},
                                         {far.polygon ? far.polygon : corridor.back(), far.position});
        if (way.empty()) continue;
        const int length = static_cast<int>(corridor.size() - first);
        corridor.resize(LongestCorridor);
        corridor.resize(first + dtMergeCorridorStartShortcut(&corridor[first], length,
                                                             LongestCorridor - first, way.data(),
                                                             way.size()));
        return true;
    }
    return false;
}

// Empty when there is none. Only over the cheapest ground, where shorter is sure to be better.
Corridor NavView::StraightWay(const NavPoint& from, const NavPoint& to) const {
    const Vec3 end = MoveTowards(to.position, from.position, RayInset);
    dtPolyRef way[LongestShortcut + LongestJoin];
    int crossed = 0;
    float reached = 0;
    const dtStatus status = Query().raycast(from.polygon, &from.position.x, &end.x, &cheapestOnly, &reached,
                                            nullptr, way, &crossed, LongestShortcut);
    if (status != DT_SUCCESS || reached != FLT_MAX) return {};

    // Many polygons meet at a corner, and the ray may have ended in another of them, or on another storey.
    int joined = 0;
    Query().findPath(way[crossed - 1], to.polygon, &end.x, &to.position.x, &filter, &way[crossed - 1],
                     &joined, LongestJoin);
    const int count = crossed - 1 + joined;
    return way[count - 1] == to.polygon ? Corridor(way, way + count) : Corridor();
}
