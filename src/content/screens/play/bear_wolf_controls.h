// The bear wolf's own touch controls: the stick, the look pad, and under the right thumb the slam, the leap
// and the sprint. One object, the form's `PlayerControles`.
#pragma once

#include "platform/base/ref.h"

class CanvasGroup;
class Object;
class TouchButton;
class TouchStick;

struct BearWolfControls {
    Ref<Object> root;
    Ref<TouchStick> stick;
    // Lets the stick stop taking new fingers while the sprint holds it.
    Ref<CanvasGroup> stickTouches;
    Ref<TouchButton> smash, jump, sprint;
};

BearWolfControls AddBearWolfControls(Object& parent);
