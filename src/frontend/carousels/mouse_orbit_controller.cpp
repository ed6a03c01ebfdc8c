/*
 * Turns swipes into yaw and pitch, then places the camera at `Distance` from the target. The
 * angles are kept between frames, and the pose is worked out afresh from them, so errors do not
 * build up.
 */
#include "frontend/carousels/mouse_orbit_controller.h"

#include <algorithm>

#include "platform/input/controls.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"

namespace {

// Per frame of 1/50 s, as the speeds were tuned.
constexpr float SwipeScale = 0.02f;
// Metres nearer for each notch of the wheel.
constexpr float WheelStep = 5;

}  // namespace

float MouseOrbitController::ClampAngle(float angle, float min, float max) {
    // Takes off one turn at most: 370 becomes 10, which the default limits then raise to 20.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void MouseOrbitController::OnStart() {
    const Vec3 angles = Self().WorldEuler();
    // Starts from the way the camera already faces; yaw turns about y and pitch about x.
    _x = angles.y;
    _y = angles.x;
}

void MouseOrbitController::OnLateUpdate() {
    // The wheel, too, counts only while the pointer is held.
    if (!Target || !Input::IsPointerHeld()) return;
    // Scaled by distance: at the defaults, an axis value of 1 turns it 120 * 5 * 0.02 = 12 degrees
    // in a frame.
    _x += Controls::Axis("Mouse X") * XSpeed * Distance * SwipeScale;
    _y -= Controls::Axis("Mouse Y") * YSpeed * SwipeScale;
    _y = ClampAngle(_y, YMinLimit, YMaxLimit);
    const Quat rotation = Euler({_y, _x, 0});
    Distance -= Input::Wheel() * WheelStep;
    Self().SetRotation(rotation);
    // Steps back along the camera's own z axis, so the target stays on that axis.
    Self().SetPosition(Target->Position() + rotation * Vec3(0, 0, -Distance));
}
