// The corners of a camera's near plane, which the camera's wall rays aim at: if every corner is clear, no
// wall can show through the picture.
#pragma once

#include "platform/math/vector.h"

class Camera;

namespace Zorvik {

struct ClipPlanePoints {
    Vec3 UpperLeft;
    Vec3 UpperRight;
    Vec3 LowerLeft;
    Vec3 LowerRight;
};

struct Extent {
    // Where the corners would be if `camera` stood at `pos`, turned as it is now. `clipPlaneMargin` widens
    // the plane by that share, so that the rays keep the camera a little off the wall.
    static ClipPlanePoints NearClipPlanePoints(const Camera& camera, Vec3 pos, float clipPlaneMargin);
};

}  // namespace Zorvik
