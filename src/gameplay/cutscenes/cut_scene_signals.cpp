#include "gameplay/cutscenes/cut_scene_signals.h"

#include "gameplay/manager/game_manager.h"
#include "platform/scene/find.h"

void EnableItemsAfterCutScene::play(bool enable) {
    for (const Ref<Object>& item : EnableItems) {
        if (item) item->SetActive(enable);
    }
    // A search sees only what is shown, so an interface that `disableUI` hid is not found again; keeping the
    // one found before lets the timeline bring it back.
    if (const Ref<Object> found = FindWithTag(UItag)) obj = found;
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
