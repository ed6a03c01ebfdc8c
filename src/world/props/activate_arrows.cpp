#include "world/props/activate_arrows.h"

#include "gameplay/manager/game_manager.h"
#include "platform/scene/object.h"

namespace {

// The parent of the play interface holds every play screen.
Ref<Object> PlayInterface() {
    if (!GameManager::Instance || !GameManager::Instance->UserInterface) return {};
    return GameManager::Instance->UserInterface->Parent();
}

}  // namespace

void ActivateArrows::OnEnable() {
    if (Ref<Object> screens = PlayInterface()) screens->Hide();
}

void ActivateArrows::OnDisable() {
    if (Arrows) Arrows->Show();
    if (Ref<Object> screens = PlayInterface()) screens->Show();
}
