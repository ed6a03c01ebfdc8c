// The flying forms' touch controls: a pad of four under the left thumb that flies ahead, back and aside
// (W S A D), and under the right one climb and sink (Space, C), turn (the left and right arrows) and fire
// (F). Each button holds its virtual key, which the drone reads: W S A D, I K for up and down, J L to turn.
#pragma once

#include <string>

#include "platform/base/ref.h"
#include "platform/ui/sprite.h"

class Object;
class TouchButton;

struct FlyerControls {
    Ref<Object> root;
    Ref<TouchButton> ahead, back, left, right, up, down, turnLeft, turnRight, fire;
};

// `fireIcon` and `fireLabel` say what this form fires.
FlyerControls AddFlyerControls(Object& root, const char* fireIcon, const std::string& fireLabel);
