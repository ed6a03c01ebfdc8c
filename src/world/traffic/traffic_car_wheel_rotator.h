// Turns a traffic car's four wheels while it drives. The sensor stops them while the car waits for the
// player, and attacks stop them when they cut the car's power.
#pragma once

#include <array>

#include "platform/scene/component.h"

class TrafficCarWheelRotator : public Component {
public:
    std::array<Ref<Object>, 4> Wheels;
    float CarWheelSpeed = 0;  // degrees a second
    bool WheelStop = false;

    void ToggleWheelPower(bool Switch) { WheelStop = !Switch; }

private:
    void OnUpdate() override;
};
