// A view's searches for the nearest point.
#include "platform/navigation/surface/nav_view.h"

namespace {

constexpr float FirstRadius = 1;
// A metre of drop counts for this much of a metre along the ground, so that the street under a flyer is
// nearer than a bridge down the road, and the deck under a walker nearer than the street below it.
constexpr float DropWeight = 0.1f;

}  // namespace

struct NavView::Search : dtPolyQuery {
    Search(const NavView& view, Vec3 point) : view(view), point(point) {}

    float DistanceTo(Vec3 candidate) const {
        Vec3 gap = point - candidate;
        if (gap.y > 0) gap.y = std::max(gap.y - depth, 0.f) * dropWeight;
        return Length(gap);
    }

    // Holds every point that is that near.
    Bounds Box(float radius) const {
        return {point - Vec3(radius, depth + radius / dropWeight, radius), point + radius};
    }

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        for (dtPolyRef polygon : std::span(polygons, count)) {
            if (island != Islands::None && view.islands.Of(polygon) != island) continue;
            Vec3 closest;
            view.Query().closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
            const float distance = DistanceTo(closest);
            if (distance >= reach) continue;
            reach = distance;
            found = {polygon, closest};
        }
    }

    const NavView& view;
    Vec3 point;
    float reach = Infinity;  // shrinks to the best so far
    float depth = 0;
    float dropWeight = 1;
    int island = Islands::None;
    std::optional<NavPoint> found;
};

std::optional<NavPoint> NavView::Nearest(Vec3 point, float reach, float depth) const {
    Search search(*this, point);
    search.reach = reach;
    search.depth = depth;
    return Run(search);
}

std::optional<NavPoint> NavView::Beneath(Vec3 point, int island) {
    point.y = std::min(point.y, islands.WholeExtent().max.y);
    if (!lastApproach || lastApproach->point != point || lastApproach->island != island) {
        Search search(*this, point);
        search.dropWeight = DropWeight;
        search.island = island;
        lastApproach = {point, island, Run(search)};
    }
    return lastApproach->found;
}

// In ever larger boxes, since the answer is mostly close by.
std::optional<NavPoint> NavView::Run(Search& search) const {
    const Bounds& extent =
        search.island == Islands::None ? islands.WholeExtent() : islands.Extent(search.island);
    if (extent.IsEmpty() || !IsFinite(search.point)) return {};
    float radius = std::max(FirstRadius, search.DistanceTo(extent.ClosestPoint(search.point)));
    for (bool done = radius > std::max(search.reach, FirstRadius); !done; radius *= 2) {
        radius = std::min(radius, search.reach);
        const Bounds wanted = search.Box(radius);
        const Bounds box{extent.ClosestPoint(wanted.min), extent.ClosestPoint(wanted.max)};
        const Vec3 center = box.Center();
        const Vec3 halfSize = box.Size() / 2.f;
        Query().queryPolygons(&center.x, &halfSize.x, &filter, &search);
        done = search.reach <= radius || box.Size() == extent.Size();
    }
    return search.found;
}
