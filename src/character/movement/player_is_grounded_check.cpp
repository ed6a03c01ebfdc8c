#include "character/movement/player_is_grounded_check.h"

#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/physics/collider.h"

// A flying form that answered the landing prompt starts the quest's fight once it is down.
void PlayerIsGroundedCheck::OnTriggerEnter(Collider& other) {
    if (!other.Self().HasTag(tags::Env)) return;
    isGrounded = true;
    if (GameManager::Instance) GameManager::Instance->isButtonPressedFun();
}

void PlayerIsGroundedCheck::OnTriggerExit(Collider& other) {
    if (other.Self().HasTag(tags::Env)) isGrounded = false;
}
