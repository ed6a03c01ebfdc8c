/*
 * Copies the four named axes into fields, unclamped, so other components need not know the names.
 */
#include "character/hover/player_input.h"

#include "platform/input/controls.h"

void PlayerInput::OnUpdate() {
    thruster = Controls::Axis(movementAxisName);
    rudder = Controls::Axis(horizontalAxisName);
    updown = Controls::Axis(verticalAxisName);
    swipe = Controls::Axis(swipeHorizontalAxisName);
}
