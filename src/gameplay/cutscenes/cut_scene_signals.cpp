#include "gameplay/cutscenes/cut_scene_signals.h"

#include "gameplay/manager/game_manager.h"
#include "platform/scene/find.h"

void EnableItemsAfterCutScene::play(bool enable) {
    for (const Ref<Object>& item : EnableItems) {
        if (item) item->SetActive(enable);
    }
    obj = FindWithTag(UItag);
}

void EnableItemsAfterCutScene::disableUI(bool enable) {
    if (obj) obj->SetActive(enable);
}

void EnableTransition::OnDisable() {
    if (CamFocalPoint) CamFocalPoint->Show();
    if (!GameManager::Instance) return;
    if (GameManager::Instance->UserInterface) GameManager::Instance->UserInterface->Hide();
    if (GameManager::Instance->MapCanvas) GameManager::Instance->MapCanvas->Hide();
}
