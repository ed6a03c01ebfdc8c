// What the hover drive reads from the on-screen controls, once a frame: throttle, steering, up and down, and
// a swipe that steers when the steering axis is left alone. The axes' names are the scene's to choose.
#pragma once

#include <string>

#include "platform/scene/component.h"

class PlayerInput : public Component {
public:
    std::string movementAxisName = "Mouse X";
    std::string verticalAxisName = "Vertical";
    std::string horizontalAxisName = "Horizontal";
    std::string swipeHorizontalAxisName = "HorizontalSwipe";

    // -1..1.
    float thruster = 0;
    float rudder = 0;
    float updown = 0;
    float swipe = 0;
    bool isBraking = false;

private:
    void OnUpdate() override;
};
