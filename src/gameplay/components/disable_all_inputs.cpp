/*
 * Calls the game manager's DisableAllAxis on disable, if a manager exists.
 */
#include "gameplay/components/disable_all_inputs.h"

#include "gameplay/manager/game_manager.h"

void DisableAllInputs::OnDisable() {
    if (GameManager::Instance) GameManager::Instance->DisableAllAxis();
}
