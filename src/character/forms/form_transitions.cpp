/*
 * Maps a form to the transition that the robot's record holds for it. The result carries pointers
 * to members, not objects, so the caller applies them to the record of the form being left.
 */
#include "character/forms/form_transitions.h"

std::optional<FormTransition> TransitionFromRobot(Players to) {
    using enum Players;
    switch (to) {
        case Car: return FormTransition{&PlayersData::ToCar, &PlayersData::ToCar_T};
        case Eagel: return FormTransition{&PlayersData::ToEagle, &PlayersData::ToEagle_T};
        case Lirra: return FormTransition{&PlayersData::ToHoverBike, &PlayersData::ToHoverBike_T};
        case Crocodile: return FormTransition{&PlayersData::ToMotorBike, &PlayersData::ToMotorBike_T};
        case Snake: return FormTransition{&PlayersData::ToSnake, &PlayersData::ToSnake_T};
        case ScifiBike: return FormTransition{&PlayersData::ToScifiBike, &PlayersData::ToScifiBike_T};
        case FlyingRobot: return FormTransition{&PlayersData::ToFlyingRobot, &PlayersData::ToFlyingRobor_T};
        case BearWolf: return FormTransition{&PlayersData::ToBearWolf, &PlayersData::ToBearWolf_T};
        case Panther: return FormTransition{&PlayersData::ToPanther, &PlayersData::ToPanther_T};
        // Robot itself, Dragon, both pickable cars, Helicopter and Wolf end here and have no
        // transition of their own.
        default: return std::nullopt;
    }
}
