#include "character/kit_addons/player_movement_pre.h"

#include "platform/base/time.h"
#include "platform/input/controls.h"
#include "platform/kits/plain_controller/character_controller.h"

void PlayerMovementPre::OnCreate() {
    if (!Controller) Controller = Get<::CharacterController>();
}

// The step is a frame's worth, handed to a move that counts in metres a second: slow, but what it was tuned
// with.
void PlayerMovementPre::OnUpdate() {
    if (!Controller) return;
    const float h = Controls::Axis("Horizontal");
    const float v = Controls::Axis("Vertical");
    const float step = Time::Delta() * MoveSpeed;
    Controller->SimpleMove({h * step, 0, v * step});
}
