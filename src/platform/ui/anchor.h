// The words of layout: named points of a rectangle, and the room left round one. Lengths are canvas units,
// which are pixels on a screen of 1280x720.
#pragma once

#include "platform/math/geometry.h"

// Fractions of a rectangle, from its bottom left.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace anchor

// `16`, `{24, 8}` (at the sides, above and below) or `{left, bottom, right, top}`.
struct Margins {
    constexpr Margins(float all = 0) : low(all), high(all) {}
    constexpr Margins(float sides, float ends) : low(sides, ends), high(sides, ends) {}
    constexpr Margins(float left, float bottom, float right, float top)
        : low(left, bottom), high(right, top) {}

    Vec2 Total() const { return low + high; }
    Rect Inside(Rect box) const { return {box.min + low, box.max - high}; }

    Vec2 low;
    Vec2 high;
};

inline Vec2 PointOf(Rect box, Vec2 fraction) { return box.min + box.Size() * fraction; }
