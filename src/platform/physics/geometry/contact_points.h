// The points at which two pieces rest on each other. For the physics folder.
#pragma once

#include <vector>

#include "platform/physics/geometry/convex.h"

namespace physics {

// Pieces nearer than this count as touching. The solver still lets them close the gap.
inline constexpr btScalar Skin = 0.02;

// Appends enough points for `a` to lie still on `b`; none if they are apart. Only `b` may be a triangle.
void FindContactPoints(const Convex& a, const Convex& b, std::vector<Gap>& points);

// The solver takes four points for a pair. Keeps the deepest, and those that spread widest.
void KeepBestFour(std::vector<Gap>& points);

}  // namespace physics
