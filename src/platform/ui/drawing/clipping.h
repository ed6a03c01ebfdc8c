// Cutting convex polygons along straight lines. Masks and filled images are cut like this, on the processor,
// so they cost neither a draw call nor a hidden pixel.
#pragma once

#include <vector>

#include "platform/render/overlay.h"

using OverlayPolygon = std::vector<OverlayVertex>;

struct HalfPlane {
    Vec2 outward;  // of length 1
    float reach = 0;

    // All that `outward` points away from, seen from `point`.
    static HalfPlane Behind(Vec2 point, Vec2 outward) { return {outward, Dot(point, outward)}; }
    // Negative inside.
    float DistanceTo(Vec2 point) const { return Dot(point, outward) - reach; }
    HalfPlane Moved(float distance) const { return {outward, reach + distance}; }
    bool Holds(const OverlayPolygon& polygon) const;
};

// Leaves the inside in `polygon` and returns the outside. Either may be empty.
OverlayPolygon CutOff(OverlayPolygon& polygon, HalfPlane plane);
