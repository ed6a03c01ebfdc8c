/*
 * Places the camera after the frame's other updates: the pivot trails the target, and the two
 * angles and any wall behind then decide where the eye stands. `Snap` skips the trailing.
 */
#include "platform/kits/shooter/third_person_camera.h"

#include "platform/base/time.h"
#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"

namespace {

// Kept between the camera and a wall, so the near plane does not cut into it.
constexpr float WallGap = .3f;

}  // namespace

Vec3 ThirdPersonCamera::FlatForward() const { return Euler(0, Horizontal, 0) * axis::Forward; }

void ThirdPersonCamera::Snap() {
    if (!Target) return;
    pivot = Target->Position() + axis::Up * PivotHeight;
    Place(pivot);
}

void ThirdPersonCamera::OnLateUpdate() {
    if (!Target) return;
    // Whoever turns the camera may add to the pitch freely; the limits are applied here, before it
    // is used.
    Vertical = Clamp(Vertical, MinVertical, MaxVertical);
    const Vec3 wantedPivot = Target->Position() + axis::Up * PivotHeight;
    pivot = Lerp(pivot, wantedPivot, Follow * Time::RealDelta());
    Place(pivot);
}

void ThirdPersonCamera::Place(Vec3 pivotPoint) {
    const Quat turn = Euler(Vertical, Horizontal, 0);
    const Vec3 lookFrom = pivotPoint + turn * Vec3(Shoulder, 0, 0);
    const Vec3 back = turn * -axis::Forward;
    float reach = Distance;
    if (const auto wall =
            Physics::SphereCast({lookFrom, back}, .2f, Distance, {.mask = blockers, .triggers = false}))
        reach = std::max(wall->distance - WallGap, .5f);
    Self().SetWorldPose({lookFrom + back * reach, turn});
}
