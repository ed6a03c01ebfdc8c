// What one camera can see, as a quick test on boxes. Make one for many tests; it does not follow the camera.
#pragma once

#include <array>

#include "platform/math/geometry.h"

class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int i = 0; i < 3; ++i) {
            planes[2 * i] = rows[3] + rows[i];
            planes[2 * i + 1] = rows[3] - rows[i];
        }
    }

    // It errs towards yes for a large box just past a corner.
    bool Touches(const Bounds& bounds) const {
        if (bounds.IsEmpty()) return false;
        const Vec3 center = bounds.Center();
        const Vec3 reach = bounds.Size() / 2.f;
        return std::ranges::all_of(planes, [&](Vec4 plane) {
            return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), reach) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;  // facing inwards
};
