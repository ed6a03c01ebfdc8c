/*
 * Each frame the wheels turn by the current wheel speed, which is set from outside or, when a
 * radius is given, worked out from the car's movement since the last frame.
 */
#include "world/traffic/traffic_car_wheel_rotator.h"

#include "platform/base/time.h"
#include "platform/scene/object.h"

// Measuring starts afresh here, so ground covered while the component was off does not count as a
// drive.
void TrafficCarWheelRotator::OnEnable() { lastPosition = Position(); }

void TrafficCarWheelRotator::OnUpdate() {
    // Done even while the wheels are stopped, so that lastPosition keeps up with the car.
    if (WheelRadius > 0) FollowTheCar();
    if (WheelStop) return;
    const float degrees = CarWheelSpeed * Time::Delta();
    for (const Ref<Object>& wheel : Wheels) {
        if (wheel) wheel->Turn({degrees, 0, 0});
    }
}

// A wheel that rolls without slipping turns through the distance over its radius.
void TrafficCarWheelRotator::FollowTheCar() {
    const Vec3 moved = Position() - lastPosition;
    lastPosition = Position();
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    // With a radius of 0.5, moving 0.1 ahead in 0.02 s is 0.2 radians, or about 11.5 degrees,
    // which makes roughly 573 degrees a second.
    const float ahead = Length(moved) > MostFrameTravel ? 0 : Dot(moved, Self().Forward());
    CarWheelSpeed = Degrees(ahead / WheelRadius) / seconds;
}
