/*
 * Sorts the gentle ground triangles into a grid of squares in plan, once, so that settling a point
 * tests only those whose bounding rectangle touches its square. Obstacles are left out, as nobody
 * stands on them.
 */
#include "platform/navigation/surface/ground_heights.h"

#include <recastnavigation/DetourCommon.h>

namespace {

constexpr float SquareSize = 8;
// How far a baked height can be out; less than the headroom, so another storey is never taken for this one.
constexpr float BakeError = 1;

}  // namespace

GroundHeights::GroundHeights(const NavGeometry& geometry) : bounds(geometry.groundBounds) {
    if (bounds.IsEmpty()) return;
    // One more than the last index, since the far edge needs a square too: ground 640 m wide has
    // indices 0 to 80, so 81 columns. The `y` of a square counts along z.
    const IVec2 size = SquareOf(bounds.max) + 1;
    columns = size.x;
    squares.resize(size.x * size.y);
    for (const NavPiece& piece : geometry.pieces) {
        if (piece.area == nav_areas::Obstacle) continue;
        for (const NavTriangle& triangle : piece.triangles) {
            if (IsGentle(triangle)) Add(triangle);
        }
    }
}

Vec3 GroundHeights::Settle(Vec3 point) const {
    const IVec2 square = SquareOf(point);
    std::optional<float> highest;
    for (uint32_t index : squares[square.x + square.y * columns]) {
        const auto& [a, b, c] = triangles[index];
        float height = 0;
        if (!dtClosestHeightPointTriangle(&point.x, &a.x, &b.x, &c.x, height)) continue;
        // For a baked height of 5, triangles at 4.8, 5.3 and 8 give 5.3: the last is another
        // storey. With no match the point keeps its baked height.
        if (std::abs(height - point.y) < BakeError) highest = std::max(height, highest.value_or(height));
    }
    return {point.x, highest.value_or(point.y), point.z};
}

void GroundHeights::Add(const NavTriangle& triangle) {
    const IVec2 first = SquareOf(glm::min(triangle[0], glm::min(triangle[1], triangle[2])));
    const IVec2 last = SquareOf(glm::max(triangle[0], glm::max(triangle[1], triangle[2])));
    for (int z = first.y; z <= last.y; ++z) {
        // The size is the index that the triangle gets below, so it must be pushed only after this
        // loop.
        for (int x = first.x; x <= last.x; ++x) squares[x + z * columns].push_back(triangles.size());
    }
    triangles.push_back(triangle);
}

IVec2 GroundHeights::SquareOf(Vec3 point) const {
    // Clamped to the bounds, so a point outside them falls in a border square and never beyond the
    // grid.
    const Vec3 place = (bounds.ClosestPoint(point) - bounds.min) / SquareSize;
    return {place.x, place.z};
}
