/*
 * Builds the near plane's corners from the camera's lens and its present turn, around a position
 * that the caller supplies.
 */
#include "character/camera/clip_plane_points.h"

#include "platform/render/camera.h"

namespace Zorvik {

ClipPlanePoints Extent::NearClipPlanePoints(const Camera& camera, Vec3 pos, float clipPlaneMargin) {
    const Object& view = camera.Self();
    const float near = camera.NearClip;
    // The field of view is the vertical one: at 60 degrees, near 0.3 and margin 0.1 this gives
    // about 0.19.
    const float halfHeight = near * std::tan(Radians(camera.FieldOfView / 2)) * (1 + clipPlaneMargin);
    const float halfWidth = halfHeight * camera.Aspect();
    const Vec3 right = view.Right() * halfWidth;
    const Vec3 up = view.Up() * halfHeight;
    const Vec3 centre = pos + view.Forward() * near;
    return {.UpperLeft = centre - right + up,
            .UpperRight = centre + right + up,
            .LowerLeft = centre - right - up,
            .LowerRight = centre + right - up};
}

}  // namespace Zorvik
