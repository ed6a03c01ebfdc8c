// The city's forms: which the fan offers, in its order, and which are only taken over where they stand.
#pragma once

#include <vector>

#include "content/scenes/city/form_rig.h"
#include "content/screens/play/play_screens.h"
#include "platform/input/key_code.h"

class AimLockController;
class TransformationAnimationManager;

struct CityForm {
    Players form;
    PlayersData (*build)(const FormRigParts&);
    // Only the fan's forms have a label and an icon.
    bool inFan = false;
    std::string label;
    const char* icon = nullptr;
};

const std::vector<CityForm>& CityForms();
std::vector<FormChoice> FanChoices();
// The key that picks `form` while the fan is open; none for a form that is only taken over.
KeyCode FanKeyOf(Players form);

// Every form's rig, the robot's shown and the others hidden, in the switcher; the map and the aim assist
// start on the robot.
TransformationAnimationManager& AddForms(const FormRigParts& parts, GameUI& map, AimLockController& aim);
