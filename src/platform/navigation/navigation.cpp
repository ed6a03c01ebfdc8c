/*
 * Answers each question through the view for its mask: points are pinned to baked polygons, the
 * search runs on those, and the results are settled onto the true ground. Without a running mesh
 * the view is null and the answers are empty, except that `Raycast` gives back its start.
 */
#include "platform/navigation/navigation.h"

#include "platform/math/random.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/surface/nav_view.h"

namespace {

constexpr int RandomTries = 8;
// How far to the side of a drawn point its ground may be. More would heap the results along walls.
constexpr float RandomSlack = 0.5f;

}  // namespace

float NavPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

namespace Navigation {

std::optional<Vec3> Sample(Vec3 point, float reach, NavAreaMask areas) {
    const NavView* view = NavMesh::View(areas);
    // The baked ground floats a little above the true one, which is what must be in reach.
    const auto found = view ? view->Nearest(point, reach + nav_bake::HighestStep) : std::nullopt;
    if (!found) return {};
    const Vec3 ground = view->Settle(found->position);
    // The wider search can let in ground that is too far off, so the settled point is measured
    // again.
    return Distance(ground, point) <= reach ? std::optional(ground) : std::nullopt;
}

std::optional<Vec3> RandomPoint(Vec3 center, float radius, NavAreaMask areas) {
    const NavView* view = NavMesh::View(areas);
    for (int i = 0; view && i < RandomTries; ++i) {
        const Vec2 offset = Random::InsideUnitCircle() * radius;
        // The line hangs from `radius` above the centre to `radius` below it, the full height of
        // the ball.
        const auto found = view->Nearest(center + Vec3(offset.x, radius, offset.y), RandomSlack, 2 * radius);
        if (!found) continue;
        const Vec3 ground = view->Settle(found->position);
        // The column reaches outside the ball near its ends: with a radius of 10, ground 8 m out
        // and 7 m up is 10.6 m away and is passed over.
        if (Distance(ground, center) <= radius) return ground;
    }
    // When every draw has missed, the nearest ground will do, which is no longer random.
    return Sample(center, radius, areas);
}

NavPath FindPath(Vec3 from, Vec3 to, NavAreaMask areas) {
    NavView* view = NavMesh::View(areas);
    const auto start = view ? view->Beneath(from) : std::nullopt;
    const auto goal = start ? view->Beneath(to) : std::nullopt;
    if (!goal) return {};

    const int island = view->IslandOf(*start);
    // A goal on another island would make the search try everything and fail. The nearest place on
    // the start's own island replaces it, or the start itself if there is none.
    const NavPoint end = view->IslandOf(*goal) == island ? *goal : view->Beneath(to, island).value_or(*start);
    const Corridor& corridor = view->FindCorridor(*start, end);
    if (corridor.empty()) return {};
    // Compared with the goal first found, not with `end`, so a path to the replacement counts as
    // partial, and so does a corridor that stops short.
    NavPath path{corridor.back() == goal->polygon ? NavPath::Status::Complete : NavPath::Status::Partial};
    for (const NavPoint& corner : view->Corners(start->position, end.position, corridor)) {
        path.corners.push_back(view->Settle(corner.position));
    }
    return path;
}

std::optional<Vec3> Raycast(Vec3 from, Vec3 to, NavAreaMask areas) {
    NavView* view = NavMesh::View(areas);
    const auto start = view ? view->Beneath(from) : std::nullopt;
    if (!start) return from;

    Corridor crossed(NavView::LongestCorridor);
    int count = 0;
    float reached = 0;
    view->Query().raycast(start->polygon, &start->position.x, &to.x, &view->Filter(), &reached, nullptr,
                          crossed.data(), &count, NavView::LongestCorridor);
    // Detour gives the share of the way at which a wall was met, such as 0.4 for one 4 m along a
    // 10 m walk, or a huge number when it met none.
    if (reached >= 1) return {};
    const Vec3 blocked = Lerp(start->position, to, reached);
    Vec3 edge = start->position;
    // The ray is cast in plan, so the height of `blocked` may be well off the ground; the last
    // polygon crossed supplies a point on the mesh.
    if (count > 0) view->Query().closestPointOnPoly(crossed[count - 1], &blocked.x, &edge.x, nullptr);
    return view->Settle(edge);
}

}  // namespace Navigation
