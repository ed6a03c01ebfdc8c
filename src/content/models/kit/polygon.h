// Flat, closed runs of corners in space: the faces and cross-sections that shapes are made of.
#pragma once

#include <array>
#include <vector>

#include "platform/math/vector.h"

using Polygon = std::vector<Vec3>;

namespace polygon {

// Points out of the side from which the corners run clockwise; zero if it has no area.
Vec3 Normal(const Polygon& corners);

// Without corners that repeat the one before, as where a shape narrows to an edge or a point.
Polygon Distinct(Polygon corners);

// Every edge moved inwards by `margin`.
Polygon Inset(const Polygon& corners, float margin);

// Corner numbers, wound like the polygon. It may be concave, but must not cross itself.
std::vector<std::array<int, 3>> Triangulate(const Polygon& corners);

}  // namespace polygon
