// Where a piece that moves in a straight line first meets another. For the physics folder.
#pragma once

#include <optional>

#include "platform/physics/geometry/convex.h"

namespace physics {

struct Path {
    btVector3 direction;  // of length 1
    btScalar length;      // may be infinite

    // `travel` is not zero.
    static Path Along(const btVector3& travel) { return {travel.normalized(), travel.length()}; }
};

struct Hit {
    btVector3 point;
    btVector3 normal;
    btScalar distance;  // along the path
};

// Nothing is hit that starts nearer than `clearance`, or overlapping. A ray is a sphere of radius 0.
std::optional<Hit> Cast(const Convex& moving, const Path& path, const Convex& target, btScalar clearance = 0);

// The part of a path that lies inside a box.
struct Passage {
    btScalar enter;  // negative when it starts inside
    btScalar leave;
    int axis;  // of the face that it enters by
};
std::optional<Passage> PassageThrough(const Aabb& box, const btVector3& start, const Path& path);

}  // namespace physics
