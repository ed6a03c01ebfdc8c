// The hover bike's own touch controls: the stick (throttle forwards and back, steering across), a pad to
// swipe-steer, the stunts, and the switch between driving and flying. Flying shows up and down in place of
// the stunts; the fly button and the drive button take turns. One object, the form's `PlayerControles`.
#pragma once

#include <vector>

#include "platform/base/ref.h"

class Button;
class Object;
class TouchButton;
class TouchStick;

struct HoverBikeControls {
    Ref<Object> root;
    Ref<TouchStick> stick;
    Ref<Button> fly, drive;
    // What shows only while driving, and only while flying.
    Ref<Object> driveControl, flyControl;
    Ref<TouchButton> up, down;
    // In the order of `hover_bike_clips::Stunts`.
    std::vector<Ref<Button>> stunts;
};

HoverBikeControls AddHoverBikeControls(Object& parent);
