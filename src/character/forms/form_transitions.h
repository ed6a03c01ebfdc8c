// The dedicated transitions between forms that both form switchers, the city's and the training yard's, play
// instead of the generic one: the robot's into each form, and a form's back into the robot.
#pragma once

#include <optional>

#include "character/forms/players.h"

// A record's transition object, and its seconds.
struct FormTransition {
    Ref<Object> PlayersData::*object;
    float PlayersData::*wait;
};

std::optional<FormTransition> TransitionFromRobot(Players to);
inline constexpr FormTransition BackToRobot{&PlayersData::ToRobot, &PlayersData::ToRobot_T};
