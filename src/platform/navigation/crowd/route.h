// An agent's place on the mesh and its way from there to its destination. For the navigation folder only.
//
// A destination that creeps, like a running hero, only drags the end of the path along. A search is needed
// when it leaps or has crept far, and the old path is followed while that waits its turn.
#pragma once

#include <memory>

#include <recastnavigation/DetourPathCorridor.h>

#include "platform/navigation/surface/nav_view.h"

class Route {
public:
    Route();

    void SetDestination(Vec3 point) { destination = point; }
    std::optional<Vec3> Destination() const { return destination; }
    void ForgetDestination();

    // Null while off the mesh.
    NavView* View() const { return view.Ptr(); }
    void StartAt(NavView& onView, const NavPoint& point);
    void LeaveMesh();

    // The rest is only for a route that is on the mesh.

    Vec3 Position() const;
    // Slides along any wall that is in the way.
    void MoveBy(Vec3 offset);

    // Catches up with the destination, as far as that takes no search.
    void Aim();
    // The frame since which it has wanted a search.
    std::optional<int64_t> WaitingSince() const { return waitingSince; }
    // Returns the effort that it took.
    int64_t Search();

    bool HasPath() const { return hasPath; }
    // False while the path is one to an earlier destination.
    bool LeadsToGoal() const;
    Vec3 End() const;
    NavPoint NextCorner();
    // Like `MoveBy`, for a stride that may reach the next corner.
    void MovePast(const NavPoint& corner, Vec3 offset);
    float RemainingDistance() const;

private:
    void DropPath();
    // Grows the corridor's room to hold `polygons`, keeping the path it has.
    void MakeRoom(int polygons);
    // Before a move of either end, which may add polygons.
    void MakeRoomToMove() { MakeRoom(corridor->getPathCount() + MostAddedByMove); }
    static constexpr int MostAddedByMove = 16;

    std::span<const dtPolyRef> Polygons() const {
        return {corridor->getPath(), size_t(corridor->getPathCount())};
    }
    NavPoint Here() const { return {corridor->getFirstPoly(), Position()}; }

    Ref<NavView> view;
    std::unique_ptr<dtPathCorridor> corridor;
    int room = 0;
    std::optional<Vec3> destination;
    std::optional<Vec3> aimedAt;  // the destination that `goal` stands for
    NavPoint goal;
    Vec3 searchedGoal;
    std::optional<int64_t> waitingSince;
    bool hasPath = false;
};
