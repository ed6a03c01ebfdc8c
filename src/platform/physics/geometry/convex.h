// The convex pieces that colliders are made of, and how far apart two of them are. For the physics folder.
#pragma once

#include <array>
#include <optional>

#include "platform/physics/geometry/bullet_math.h"

namespace physics {

// A box, its *core*, with `radius` laid all round it: a sphere's core is a point and a capsule's a line. Or
// one triangle of a mesh.
struct Convex {
    btTransform pose = btTransform::getIdentity();
    btVector3 half = Zero;
    btScalar radius = 0;
    std::optional<std::array<btVector3, 3>> corners;  // of a triangle, in the world

    static Convex Sphere(const btVector3& center, btScalar radius);

    bool IsBox() const { return !corners && radius == 0 && !half.isZero(); }
    bool IsBall() const { return !corners && half.isZero(); }
    const btVector3& Center() const { return pose.getOrigin(); }
    // The radius of the largest sphere inside it.
    btScalar InnerRadius() const { return half[half.minAxis()] + radius; }
    Aabb Box() const;
    // The greatest `direction.dot(point)` of all its points.
    btScalar Reach(const btVector3& direction) const;
};

// Where two pieces are closest.
struct Gap {
    btVector3 point;    // on the second
    btVector3 normal;   // out of the second, towards the first
    btScalar distance;  // negative when they overlap

    // With the two pieces swapped.
    Gap Reversed() const { return {point + normal * distance, -normal, distance}; }
};

// In both, only `b` may be a triangle.
Gap GapBetween(const Convex& a, const Convex& b);
// Much cheaper than the gap when they overlap deeply.
bool Overlap(const Convex& a, const Convex& b);

}  // namespace physics
