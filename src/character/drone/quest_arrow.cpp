/*
 * Hides the arrow once no quest or no manager is there.
 */
#include "character/drone/quest_arrow.h"

#include "gameplay/manager/game_manager.h"
#include "platform/scene/object.h"

void QuestArrow::OnLateUpdate() {
    if (!GameManager::Instance || !GameManager::Instance->OnQuest) Self().Hide();
}
