// The touch controls of a beast on the animal motor: the stick, and under the right thumb its attack, its
// leap, its rearing leap and its burst of pace. One object, which goes in the form's record as its
// `PlayerControles`; the rig binds the buttons to its motor.
#pragma once

#include <string>

#include "content/screens/theme/place.h"
#include "platform/base/ref.h"

class Object;
class TouchButton;
class TouchStick;

struct AnimalControls {
    Ref<Object> root;
    Ref<TouchStick> stick;
    Ref<TouchButton> attack, jump, jumpBothLegs, runFast;
};

// What a beast's buttons show: its blow's name and icon, and the name of its move on both hind legs.
struct AnimalButtonFaces {
    std::string attack;
    std::string attackIcon = "pets";
    std::string rear = "Rear up";
};

// Where the attack stands, which a guide lights.
inline constexpr theme::Place BeastAttackPlace{anchor::BottomRight, {-284, 92}, {104, 104}};

// `name` names the object, as "PantherControls".
AnimalControls AddAnimalControls(Object& parent, const std::string& name, const AnimalButtonFaces& faces);
