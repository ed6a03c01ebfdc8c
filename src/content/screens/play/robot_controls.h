// The robot form's own touch controls: the stick, the look pad, and under the right thumb fire, jump, rope,
// sprint and flight, with up and down in place of jump while flying. They are one object, which goes in the
// form's record as its `PlayerControles`.
#pragma once

#include <vector>

#include "platform/base/ref.h"

class Object;
class TouchButton;
class TouchStick;

struct RobotControls {
    Ref<Object> root;
    Ref<TouchStick> stick;
    Ref<TouchButton> jump, rope, sprint, fire, fly, up, down;
    // For the flight: what it shows while flying, and what it shows only on the ground.
    std::vector<Ref<Object>> shownWhileFlying, shownOnGround;
};

RobotControls AddRobotControls(Object& parent);
