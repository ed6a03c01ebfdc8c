/*
 * Splits a convex polygon in one walk round its corners. Each corner goes to its own side, and an
 * edge that crosses the line adds the same new corner to both, so the parts meet without a gap.
 */
#include "platform/ui/drawing/clipping.h"

#include <utility>

namespace {

OverlayVertex Between(const OverlayVertex& from, const OverlayVertex& to, float factor) {
    OverlayVertex mixed{Lerp(from.position, to.position, factor), Lerp(from.uv, to.uv, factor), from.color};
    // Only alpha is blended; the other channels stay those of `from`. The half rounds to the
    // nearest byte.
    mixed.color[3] = static_cast<uint8_t>(Lerp(from.color[3], to.color[3], factor) + 0.5f);
    return mixed;
}

}  // namespace

bool HalfPlane::Holds(const OverlayPolygon& polygon) const {
    return std::ranges::all_of(polygon,
                               [&](const OverlayVertex& corner) { return DistanceTo(corner.position) <= 0; });
}

OverlayPolygon CutOff(OverlayPolygon& polygon, HalfPlane plane) {
    if (plane.Holds(polygon)) return {};
    const auto isOutside = [&](const OverlayVertex& corner) { return plane.DistanceTo(corner.position) > 0; };
    if (std::ranges::all_of(polygon, isOutside)) return std::exchange(polygon, {});

    OverlayPolygon inside;
    OverlayPolygon outside;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const OverlayVertex& corner = polygon[i];
        const OverlayVertex& next = polygon[(i + 1) % polygon.size()];
        (isOutside(corner) ? outside : inside).push_back(corner);
        if (isOutside(corner) == isOutside(next)) continue;
        const float distance = plane.DistanceTo(corner.position);
        // One end is outside and the other is not, so the divisor cannot be zero. Distances of -3
        // and 1 give -3 / -4, a point 0.75 of the way along.
        inside.push_back(Between(corner, next, distance / (distance - plane.DistanceTo(next.position))));
        outside.push_back(inside.back());
    }
    polygon = std::move(inside);
    return outside;
}
