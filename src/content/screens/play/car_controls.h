// A car form's own touch controls: steering under the left thumb; gas, brake and boost under the right, with
// the machine guns and the missiles beside them; the lamps' switch, and a radio that steps between stations.
// One object, which goes in the form's record as its `PlayerControles`.
#pragma once

#include <string>

#include "platform/base/ref.h"

class Button;
class Object;
class Text;
class TouchButton;

struct CarControls {
    Ref<Object> root;
    Ref<TouchButton> gas, brake, left, right, boost, machineGun, missile;
    Ref<Button> lights;
    // None when the form has no radio.
    Ref<Object> radio;
    Ref<Button> previousStation, nextStation;
    Ref<Text> station;
};

CarControls AddCarControls(Object& parent, std::string name, bool withRadio);
