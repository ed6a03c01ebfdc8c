/*
 * Eases the rig's root toward the target after each frame's updates, but turns it only when
 * FixedTick is called. The two share isAiming: FixedTick stores it and the follow reads it to pick
 * its speed. OnStart takes the starting angles from the scene, so the first turn carries on from
 * there.
 */
#include "character/camera/camera_handler.h"

#include <cmath>

#include "character/hub/robot_controller.h"
#include "platform/base/time.h"
#include "platform/device/device.h"
#include "platform/input/controls.h"
#include "platform/math/scalar.h"
#include "platform/scene/object.h"

namespace Zorvik {

namespace {

// Along the arc between the two points as seen from the origin, with the length eased between theirs.
Vec3 SlerpPoints(Vec3 from, Vec3 to, float factor) {
    factor = Clamp01(factor);
    const float fromLength = Length(from), toLength = Length(to);
    if (fromLength < 1e-5f || toLength < 1e-5f) return from + (to - from) * factor;
    const Vec3 a = from / fromLength, b = to / toLength;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float angle = std::acos(Clamp(Dot(a, b), -1, 1));
    const float length = Lerp(fromLength, toLength, factor);
    if (angle < 1e-4f) return a * length;
    const Vec3 direction =
        (a * std::sin((1 - factor) * angle) + b * std::sin(factor * angle)) / std::sin(angle);
    return Normalized(direction) * length;
}

}  // namespace

void CameraHandler::OnStart() {
    // A pitch of 350 is read as -10, so the clamp to the tilt limits does not throw it to the
    // upper one.
    if (pivot) tiltAngle = DeltaAngle(0, pivot->LocalEuler().x);
    lookAngle = Self().WorldEuler().y;
    Device::SetTargetFrameRate(Device::TopFrameRate);
}

void CameraHandler::OnLateUpdate() {
    if (!target || !mTransform) return;
    const float speed = isAiming ? values.aimSpeed : values.moveSpeed;
    // At speed 9 and a 0.02 s frame the root covers 0.18 of the way.
    mTransform->SetPosition(SlerpPoints(mTransform->Position(), target->Position(), speed * Time::Delta()));
}

void CameraHandler::FixedTick(float delta, bool aiming) {
    isAiming = aiming;
    // With speeds 25 and 9, aiming turns about 2.8 times as fast.
    const float sharpness = aiming ? values.aimSpeed / values.moveSpeed : 1;
    lookAngle += Controls::Axis("Mouse X") * values.y_rotate_Speed * sharpness * delta;
    tiltAngle = Clamp(tiltAngle - Controls::Axis("Mouse Y") * values.x_rotate_Speed * sharpness * delta,
                      values.minAngle, values.maxAngle);
    if (mTransform) mTransform->SetRotation(Euler(0, lookAngle, 0));
    if (pivot) pivot->SetLocalRotation(Euler(tiltAngle, 0, 0));
}

}  // namespace Zorvik
