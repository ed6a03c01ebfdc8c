/*
 * Eases a heading and an eye height towards the car's on each late update and hands them to Place,
 * which works out the position, shortens it at obstacles and aims the camera. SnapBehind goes the
 * same way without the easing. Both return early while no car is set, and Place relies on that
 * check.
 */
#include "platform/kits/car/car_camera.h"

#include "platform/base/time.h"
#include "platform/kits/car/car_controller.h"
#include "platform/math/rotation.h"
#include "platform/math/scalar.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace {

// Kept this far in front of a wall that would come between it and the car.
constexpr float WallGap = .3f;
constexpr float Nearest = 1.5f;

}  // namespace

void CarCamera::SnapBehind() {
    if (!car) return;
    heading = car->Self().WorldEuler().y;
    Place(heading, car->Position().y + height);
}

void CarCamera::OnLateUpdate() {
    if (!car) return;
    const Object& body = car->Self();
    heading = LerpAngle(heading, body.WorldEuler().y, Clamp01(rotationDamping * Time::Delta()));
    // Starts from the camera's present height, so after a wall has pulled it in and down it climbs
    // back gradually.
    const float eye =
        Lerp(Self().Position().y, body.Position().y + height, Clamp01(heightDamping * Time::Delta()));
    Place(heading, eye);
    if (const Ref<Camera> lens = Get<Camera>())
        lens->FieldOfView = fieldOfView + speedWidening * car->SpeedShare();
}

void CarCamera::Place(float turn, float eyeHeight) {
    const Object& body = car->Self();
    const Vec3 focus = body.Position() + axis::Up * lookHeight;
    Vec3 wanted = body.Position() - Euler(0, turn, 0) * axis::Forward * distance;
    wanted.y = eyeHeight;
    if (obstacles != LayerMask{}) {
        const Vec3 way = wanted - focus;
        const float length = Length(way);
        if (length > Nearest) {
            // A wall 4 from the focus leaves the camera 3.7 from it; one at 1.6 leaves it at 1.5,
            // not 1.3.
            if (auto hit =
                    Physics::Raycast({focus, way / length}, length, {.mask = obstacles, .triggers = false}))
                wanted = focus + way / length * std::max(Nearest, hit->distance - WallGap);
        }
    }
    Self().SetPosition(wanted);
    Self().LookAt(focus + Euler(0, turn, 0) * axis::Forward * lookAhead);
}
