// A view's searches for a way from one point to another.
#include <cfloat>
#include <utility>

#include <recastnavigation/DetourNode.h>
#include <recastnavigation/DetourPathCorridor.h>

#include "platform/navigation/surface/nav_view.h"

namespace {

constexpr int LongestShortcut = 64;  // polygons
// A corner may touch a wall, so a ray towards it ends this far short.
constexpr float RayInset = 0.01f;

}  // namespace

// The route line asks for the same way across the city in every frame, with an end that has hardly moved.
const Corridor& NavView::FindCorridor(const NavPoint& from, const NavPoint& to) {
    if (!lastCorridor.empty() && lastCorridor.front() == from.polygon && lastCorridor.back() == to.polygon) {
        return lastCorridor;
    }
    int count = 0;
    lastCorridor.resize(LongestCorridor);
    Query().findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, lastCorridor.data(),
                     &count, LongestCorridor);
    lastCorridor.resize(count);
    if (count > 1) effort += Query().getNodePool()->getNodeCount();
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
    std::optional<Vec3> tried;
    for (int guard = 0; guard < LongestCorridor && first < corridor.size(); ++guard) {
        const std::vector<NavPoint> ahead = Corners(from, to, std::span(corridor).subspan(first), 3);
        if (ahead.size() < 3) return;
        const NavPoint& corner = ahead[1];
        if (std::exchange(tried, corner.position) != corner.position &&
            CutAcross(from, ahead[2].position, first, corridor)) {
            continue;
        }
        from = corner.position;
        first = std::find(corridor.begin() + first, corridor.end(), corner.polygon) - corridor.begin();
    }
}

// Only over the cheapest ground, where shorter is sure to be better.
bool NavView::CutAcross(Vec3 from, Vec3 to, size_t first, Corridor& corridor) const {
    to = MoveTowards(to, from, RayInset);
    dtPolyRef crossed[LongestShortcut];
    int count = 0;
    float reached = 0;
    Query().raycast(corridor[first], &from.x, &to.x, &cheapestOnly, &reached, nullptr, crossed, &count,
                    LongestShortcut);
    if (reached != FLT_MAX) return false;

    const int length = static_cast<int>(corridor.size() - first);
    corridor.resize(LongestCorridor);
    corridor.resize(first + dtMergeCorridorStartShortcut(&corridor[first], length, LongestCorridor - first,
                                                         crossed, count));
    return true;
}
