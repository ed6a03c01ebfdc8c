// The touch controls of a beast on the animal motor: the stick, and under the right thumb its attack, its
// leap, its rearing leap and its burst of pace. One object, which goes in the form's record as its
// `PlayerControles`; the rig binds the buttons to its motor.
#pragma once

#include <string>

#include "platform/base/ref.h"

class Object;
class TouchButton;
class TouchStick;

struct AnimalControls {
    Ref<Object> root;
    Ref<TouchStick> stick;
    Ref<TouchButton> attack, jump, jumpBothLegs, runFast;
};

// `name` names the object, as "PantherControls"; `attack` is what the beast's blow is called on its button.
AnimalControls AddAnimalControls(Object& parent, const std::string& name, const std::string& attack);
