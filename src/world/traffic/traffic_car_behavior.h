// Whether a traffic car turns into the scene's one traffic robot when smashed, and the robot's tint then. The
// first hostile car smashed converts; later ones only take damage.
#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

class TrafficCarBehavior : public Component {
public:
    static constexpr float DeactivateDelay = .9f;

    Color RobotMaterialColor;
    bool Hostile = true;

    // The robot stands where the car was; the car plays its own fold-up and goes 0.9 s later.
    void ConvertToRobot();

private:
    void DeactivateCar();
};
