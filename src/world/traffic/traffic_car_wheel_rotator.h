// Turns a car's four wheels as it goes: a traffic car's, and a police car's as it gives chase. Given the
// wheels' radius, they roll with the car's own speed along its heading, measured from frame to frame, so a
// car that stands has still wheels and one that backs turns them back; without it they turn at
// `CarWheelSpeed`. The sensor stops them while the car waits for the player, and attacks stop them when they
// cut the car's power.
//
//     auto& wheels = car.Add<TrafficCarWheelRotator>();
//     wheels.WheelRadius = models::CarWheelRadius;
//     wheels.Wheels = {car.Find(bones::RightFrontWheel), ...};
#pragma once

#include <array>

#include "platform/scene/component.h"

class TrafficCarWheelRotator : public Component {
public:
    // Farther than this in one frame is a jump, as when a pool brings the car back, not a drive.
    static constexpr float MostFrameTravel = 5;

    std::array<Ref<Object>, 4> Wheels;
    float CarWheelSpeed = 0;  // degrees a second; it follows the car when `WheelRadius` is set
    bool WheelStop = false;
    float WheelRadius = 0;

    void ToggleWheelPower(bool Switch) { WheelStop = !Switch; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void FollowTheCar();

    Vec3 lastPosition{};
};
