// The hero on the menu's rooftop, which a tap sets dancing: a wave, a flex or a leap for joy, each with its
// burst of sparks, and back to its proud stance.
#pragma once

#include "platform/scene/object.h"

// Takes the place of the stage's own hero, which only stands.
void AddMenuRobot(Object& stage);
