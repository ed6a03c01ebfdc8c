// The fighting part of the robot's animator, which `controllers::Robot` builds in: the combo and the swings
// that standing still with fire held starts, the special attacks that the rules cross-fade to, and the layers
// that hold a gun and fix the laser eye's stare. Every state takes the rules' call-backs of its name.
#pragma once

#include "content/clips/hero/robot_controller.h"

namespace controllers {

// Transitions from a standing state into the combo and the swings: add them to the state begun last.
ControllerBuilder& Strikes(ControllerBuilder& builder);
// On the base layer; each goes back to "Locomotion" as it ends.
void AddAttackStates(ControllerBuilder& builder, const RobotCallBacks& callBacks);
// The gun layer over the chest and the stare layer over the head. Layers come after every base state.
void AddFightingLayers(ControllerBuilder& builder, const RobotCallBacks& callBacks);

}  // namespace controllers
