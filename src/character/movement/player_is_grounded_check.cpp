#include "character/movement/player_is_grounded_check.h"

#include "core/tags.h"
#include "platform/physics/collider.h"

void PlayerIsGroundedCheck::OnTriggerEnter(Collider& other) {
    if (other.Self().HasTag(tags::Env)) isGrounded = true;
}

void PlayerIsGroundedCheck::OnTriggerExit(Collider& other) {
    if (other.Self().HasTag(tags::Env)) isGrounded = false;
}
