#include "character/camera/custom_character_camera.h"

#include <cmath>

#include "platform/base/time.h"
#include "platform/input/controls.h"
#include "platform/math/scalar.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace {

// Below this the look pad is at rest.
constexpr float InputDeadZone = .001f;
// Closer than this the focus point is where it should be, and nothing is left to centre.
constexpr float CenteredDistance = .01f;

float MoveTowardsAngle(float from, float to, float most) {
    const float delta = DeltaAngle(from, to);
    return std::abs(delta) <= most ? to : from + Sign(delta) * most;
}

}  // namespace

float CustomCharacterCamera::GetAngle(Vec2 direction) {
    const float angle = Degrees(std::acos(Clamp(direction.y, -1, 1)));
    return direction.x < 0 ? 360 - angle : angle;
}

void CustomCharacterCamera::OnValidate() {
    if (MaxVerticalAngle < MinVerticalAngle) MaxVerticalAngle = MinVerticalAngle;
}

void CustomCharacterCamera::OnCreate() {
    OnValidate();
    RegularCamera = Get<Camera>();
    if (Focus) FocusPoint = Focus->Position();
    Self().SetLocalRotation(Euler(OrbitAngles.x, OrbitAngles.y, 0));
}

void CustomCharacterCamera::OnLateUpdate() {
    UpdateFocusPoint();
    if (ManualRotation() || AutomaticRotation()) {
        ConstrainAngles();
        LookRotation = Euler(OrbitAngles.x, OrbitAngles.y, 0);
    } else {
        LookRotation = Self().LocalRotation();
    }
    const Vec3 look = LookRotation * axis::Forward;
    Self().SetPosition(Unobstructed(look));
    Self().SetRotation(LookRotation);
}

// The gap to the target shrinks by a share each second, and never exceeds the radius.
void CustomCharacterCamera::UpdateFocusPoint() {
    PreviousFocusPoint = FocusPoint;
    if (!Focus) return;
    const Vec3 target = Focus->Position();
    if (FocusRadius <= 0) {
        FocusPoint = target;
        return;
    }
    const float distance = Length(target - FocusPoint);
    float keep = 1;
    if (distance > CenteredDistance && FocusCentering > 0) {
        keep = std::pow(1 - FocusCentering, Time::RealDelta());
    }
    if (distance > FocusRadius) keep = std::min(keep, FocusRadius / distance);
    FocusPoint = target + (FocusPoint - target) * Clamp01(keep);
}

bool CustomCharacterCamera::ManualRotation() {
    const Vec2 input{Controls::Axis("Vertical Camera"), Controls::Axis("Horizontal Camera")};
    if (std::abs(input.x) <= InputDeadZone && std::abs(input.y) <= InputDeadZone) return false;
    OrbitAngles += input * (RotationSpeed * Time::RealDelta());
    LastManualRotationTime = Time::RealNow();
    return true;
}

// Swings the yaw after the way that the focus travels: slowly when the two are nearly aligned, and also when
// they are nearly opposite, so that walking towards the camera does not spin it round.
bool CustomCharacterCamera::AutomaticRotation() {
    if (Time::RealNow() - LastManualRotationTime < AlignmentDelayTime) return false;
    const Vec2 movement{FocusPoint.x - PreviousFocusPoint.x, FocusPoint.z - PreviousFocusPoint.z};
    const float moved = Dot(movement, movement);
    if (moved < NegligibleMovementVector) return false;
    const float heading = GetAngle(movement / std::sqrt(moved));
    const float off = std::abs(DeltaAngle(OrbitAngles.y, heading));
    float step = RotationSpeed * std::min(Time::RealDelta(), moved);
    if (off < AlignmentSmoothingRange) {
        step *= off / AlignmentSmoothingRange;
    } else if (180 - off < AlignmentSmoothingRange) {
        step *= (180 - off) / AlignmentSmoothingRange;
    }
    OrbitAngles.y = MoveTowardsAngle(OrbitAngles.y, heading, step);
    return true;
}

void CustomCharacterCamera::ConstrainAngles() {
    OrbitAngles.x = Clamp(OrbitAngles.x, MinVerticalAngle, MaxVerticalAngle);
    if (OrbitAngles.y < 0) {
        OrbitAngles.y += 360;
    } else if (OrbitAngles.y >= 360) {
        OrbitAngles.y -= 360;
    }
}

// A box the size of the near plane is swept from the followed object to where the near plane would be; on a
// hit the near plane stops there, so the picture never shows the inside of a wall.
Vec3 CustomCharacterCamera::Unobstructed(Vec3 look) const {
    Vec3 position = FocusPoint - look * Distance;
    if (!Focus || !RegularCamera) return position;
    const float near = RegularCamera->NearClip;
    const float halfHeight = near * std::tan(Radians(RegularCamera->FieldOfView / 2));
    const Vec3 halfExtents{halfHeight * RegularCamera->Aspect(), halfHeight, 0};
    const Vec3 from = Focus->Position();
    const Vec3 nearCentre = position + look * near;
    const Vec3 line = nearCentre - from;
    const float length = Length(line);
    if (length <= 0) return position;
    const Vec3 direction = line / length;
    const auto hit = Physics::BoxCast({from, direction}, halfExtents * 2.f, LookRotation, length,
                                      {.mask = ObstructionMask, .triggers = false});
    if (hit) position = from + direction * hit->distance - look * near;
    return position;
}
