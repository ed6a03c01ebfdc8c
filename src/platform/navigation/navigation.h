// Questions that rules ask of the scene's `NavMesh`. Without one, nothing is found.
//
//     if (auto point = Navigation::Sample(candidate, range, nav_areas::Walkable)) enemy.SetPosition(*point);
#pragma once

#include <optional>
#include <vector>

#include "platform/math/vector.h"
#include "platform/navigation/nav_area.h"

struct NavPath {
    enum class Status {
        None,     // there is no ground, and there are no corners
        Partial,  // the goal is cut off; the path ends as near to it as one can get
        Complete
    };

    Status status = Status::None;
    // On the ground, from start to end; only one when those are the same.
    std::vector<Vec3> corners;

    float Length() const;
};

namespace Navigation {

// The nearest ground within `reach` of the point.
std::optional<Vec3> Sample(Vec3 point, float reach, NavAreaMask areas = nav_areas::All);
// Ground within `radius` of `center`, drawn from `Random`. It need not be reachable from there.
std::optional<Vec3> RandomPoint(Vec3 center, float radius, NavAreaMask areas = nav_areas::All);

// An end that is off the mesh, however far, stands for the nearest ground below or beside it. Cheap enough to
// ask in every frame.
NavPath FindPath(Vec3 from, Vec3 to, NavAreaMask areas = nav_areas::All);
// Where a straight walk from the ground at `from` towards `to` meets an edge; nothing when the way is clear.
std::optional<Vec3> Raycast(Vec3 from, Vec3 to, NavAreaMask areas = nav_areas::All);

}  // namespace Navigation
