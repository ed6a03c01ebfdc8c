#include "platform/navigation/crowd/route.h"

#include <memory>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

#include "platform/base/time.h"
#include "platform/navigation/bake/nav_geometry.h"

namespace {

// As shares of the distance to the goal: from afar, a few metres make no difference to the next step.
constexpr float IgnoredDrift = 0.02f;
constexpr float DriftBeforeSearch = 0.2f;
// Metres.
constexpr float LeastDriftBeforeSearch = 2;
constexpr float LongestDrag = 10;
constexpr float SamePlace = 0.05f;
constexpr float CornerReach = 0.1f;

// Polygons.
constexpr int FirstRoom = 64;
constexpr int MostRoom = 2 * NavView::LongestCorridor;

float GroundDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }

}  // namespace

// Most routes are short, so the room starts small and grows; whole cities of walkers each holding room for
// the longest would cost megabytes. It never falls short of what a move can add, so growing changes no path,
// up to the most a corridor may hold: the longest search with room for moving either end.
Route::Route() { MakeRoom(FirstRoom); }

void Route::MakeRoom(int polygons) {
    if (polygons <= room || room == MostRoom) return;
    while (room < polygons) room = room == 0 ? FirstRoom : std::min(2 * room, MostRoom);
    auto larger = std::make_unique<dtPathCorridor>();
    larger->init(room);
    if (corridor && corridor->getPathCount() > 0) {
        larger->reset(corridor->getFirstPoly(), corridor->getPos());
        larger->setCorridor(corridor->getTarget(), corridor->getPath(), corridor->getPathCount());
    }
    corridor = std::move(larger);
}

void Route::ForgetDestination() {
    destination.reset();
    DropPath();
    if (view) StartAt(*view, Here());
}

void Route::StartAt(NavView& onView, const NavPoint& point) {
    view = onView;
    corridor->reset(point.polygon, &point.position.x);
    DropPath();
}

void Route::LeaveMesh() {
    view = nullptr;
    DropPath();
}

Vec3 Route::Position() const { return glm::make_vec3(corridor->getPos()); }

void Route::MoveBy(Vec3 offset) {
    if (offset == Vec3(0)) return;
    MakeRoomToMove();
    const Vec3 wanted = Position() + offset;
    corridor->movePosition(&wanted.x, &view->Query(), &view->Filter());
}

void Route::Aim() {
    if (!destination) return;
    const float distance = GroundDistance(Position(), goal.position);
    if (aimedAt && Distance(*aimedAt, *destination) <= IgnoredDrift * distance) return;
    aimedAt = destination;
    goal = view->Beneath(*destination, view->IslandOf(Here())).value_or(Here());
    if (hasPath && Distance(End(), goal.position) < LongestDrag) {
        MakeRoomToMove();
        corridor->moveTargetPosition(&goal.position.x, &view->Query(), &view->Filter());
    }
    const float drift = Distance(searchedGoal, goal.position);
    const bool stale =
        !LeadsToGoal() || drift > std::max(LeastDriftBeforeSearch, DriftBeforeSearch * distance);
    if (stale && !waitingSince) waitingSince = Time::Frame();
}

int64_t Route::Search() {
    const int64_t effortBefore = view->Effort();
    const Corridor& polygons = view->FindCorridor(Here(), goal);
    waitingSince.reset();
    searchedGoal = goal.position;
    hasPath = !polygons.empty();
    if (hasPath) {
        MakeRoom(static_cast<int>(polygons.size()));
        corridor->setCorridor(&goal.position.x, polygons.data(), static_cast<int>(polygons.size()));
    }
    return view->Effort() - effortBefore;
}

bool Route::LeadsToGoal() const {
    const bool sameStorey = std::abs(End().y - goal.position.y) < nav_bake::Headroom / 2;
    return hasPath && sameStorey && GroundDistance(End(), goal.position) < SamePlace;
}

Vec3 Route::End() const { return glm::make_vec3(corridor->getTarget()); }

NavPoint Route::NextCorner() {
    // The first corner found is its own place, and it may be standing on the second.
    constexpr int Most = 3;
    Vec3 corners[Most];
    uint8_t flags[Most];
    dtPolyRef polygons[Most];
    const int count =
        corridor->findCorners(&corners[0].x, flags, polygons, Most, &view->Query(), &view->Filter());
    return count > 0 ? NavPoint{polygons[0], corners[0]} : NavPoint{0, End()};
}

// A path may wind most of the way round a corner that stands in the open. Merely walking over that corner
// would not get past it, and the agent would swing to and fro across it for ever.
void Route::MovePast(const NavPoint& corner, Vec3 offset) {
    const Vec3 toCorner = Flat(corner.position - Position());
    const Vec3 nearestApproach = ClampLength(offset, Length(toCorner));
    const auto beyond = std::ranges::find(Polygons(), corner.polygon);
    if (Distance(nearestApproach, toCorner) < CornerReach && beyond != Polygons().end()) {
        const Corridor rest(beyond, Polygons().end());
        const Vec3 end = End();
        corridor->reset(corner.polygon, &corner.position.x);
        corridor->setCorridor(&end.x, rest.data(), static_cast<int>(rest.size()));
        offset -= toCorner;
    }
    MoveBy(offset);
}

float Route::RemainingDistance() const {
    float distance = 0;
    Vec3 last = Position();
    for (const NavPoint& corner : view->Corners(last, End(), Polygons())) {
        distance += GroundDistance(std::exchange(last, corner.position), corner.position);
    }
    return distance;
}

void Route::DropPath() {
    hasPath = false;
    aimedAt.reset();
    waitingSince.reset();
}
