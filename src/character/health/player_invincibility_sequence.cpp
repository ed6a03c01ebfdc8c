/*
 * Ties the game manager's invincibility flag to this component's enabled state; it is a plain
 * flag, so overlapping sequences are not counted.
 */
#include "character/health/player_invincibility_sequence.h"

#include "gameplay/manager/game_manager.h"

namespace {

void SetInvincible(bool invincible) {
    if (GameManager::Instance) GameManager::Instance->PlayerInvincible = invincible;
}

}  // namespace

void PlayerInvincibilitySequence::OnEnable() { SetInvincible(true); }
void PlayerInvincibilitySequence::OnDisable() { SetInvincible(false); }
