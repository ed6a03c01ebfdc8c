// A showroom camera that circles its target while a finger is on the screen: a sideways swipe goes round,
// an upward one looks from lower down, within `YMinLimit` to `YMaxLimit`; the wheel brings it nearer.
#pragma once

#include "platform/scene/component.h"

class MouseOrbitController : public Component {
public:
    Ref<Object> Target;
    float Distance = 5;
    // Degrees for a swipe of one screen height a second held for one second, at a distance of 1.
    float XSpeed = 120, YSpeed = 120;
    float YMinLimit = 20, YMaxLimit = 80;
    // Kept for the scenes that set them; the wheel is not held to them.
    float DistanceMin = 0.5f, DistanceMax = 15;
    // Yaw and pitch, in degrees.
    float _x = 0, _y = 0;

    // Into one turn either way, then within the limits.
    static float ClampAngle(float angle, float min, float max);

private:
    void OnStart() override;
    void OnLateUpdate() override;
};
