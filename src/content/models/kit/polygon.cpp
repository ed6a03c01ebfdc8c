/*
 * Works on closed loops of corners and keeps no state. `Normal` gives the side that the others
 * rely on: `Inset` uses it to find which way is inwards, `Triangulate` to tell convex corners from
 * hollow ones. Loops whose corners may coincide go through `Distinct` first, since an edge of no
 * length has no direction.
 */
#include "content/models/kit/polygon.h"

#include <numeric>

namespace polygon {
namespace {

using Triangle = std::array<int, 3>;

constexpr float SamePlace = 1e-5f;

// An ear is a convex corner whose triangle holds no other corner, so it can be cut off.
bool IsEar(const Polygon& corners, Triangle ear, Vec3 normal) {
    const Vec3 a = corners[ear[0]], b = corners[ear[1]], c = corners[ear[2]];
    // Signed distance of `point` from the edge's line, positive on the inner side. The edge is
    // made unit length so that `SamePlace` can be the tolerance.
    const auto inside = [&](Vec3 from, Vec3 to, Vec3 point) {
        return Dot(Cross(Normalized(to - from), point - from), normal);
    };
    if (inside(a, b, c) < SamePlace) return false;
    return std::ranges::none_of(corners, [&](Vec3 point) {
        return point != a && point != b && point != c &&
               std::min({inside(a, b, point), inside(b, c, point), inside(c, a, point)}) > -SamePlace;
    });
}

}  // namespace

Vec3 Normal(const Polygon& corners) {
    Vec3 area;
    for (size_t i = 2; i < corners.size(); ++i) {
        area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    // Not through `Normalized`, to which the area of a small face is zero.
    return area == Vec3(0) ? area : glm::normalize(area);
}

Polygon Distinct(Polygon corners) {
    const auto same = [](Vec3 a, Vec3 b) { return Distance(a, b) < SamePlace; };
    corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
    if (corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
    return corners;
}

Polygon Inset(const Polygon& corners, float margin) {
    const Vec3 normal = Normal(corners);
    const size_t count = corners.size();
    Polygon inset;
    for (size_t i = 0; i < count; ++i) {
        const Vec3 before = Cross(normal, Normalized(corners[i] - corners[(i + count - 1) % count]));
        const Vec3 after = Cross(normal, Normalized(corners[(i + 1) % count] - corners[i]));
        // `before` and `after` are unit vectors inwards from the two edges. At a right angle their
        // dot is 0 and the corner moves `margin` along both; on a straight run it is 1 and the
        // corner moves `margin` once.
        inset.push_back(corners[i] + (before + after) * (margin / (1 + Dot(before, after))));
    }
    return inset;
}

std::vector<Triangle> Triangulate(const Polygon& corners) {
    const Vec3 normal = Normal(corners);
    std::vector<int> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    const auto around = [&](size_t i) {
        return Triangle{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };

    std::vector<Triangle> triangles;
    while (left.size() >= 3) {
        // If no corner passes, the last one is cut untested, so each round removes a corner and
        // the loop ends. A square gives {3, 0, 1}, then {3, 1, 2}.
        size_t tip = 0;
        while (tip + 1 < left.size() && !IsEar(corners, around(tip), normal)) ++tip;
        triangles.push_back(around(tip));
        left.erase(left.begin() + tip);
    }
    return triangles;
}

}  // namespace polygon
