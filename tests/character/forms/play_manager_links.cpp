// The play manager's, the map's and the aim assist's side of a change of form, for as long as their own
// sources are not in this tree: weak, so that theirs replace these wherever both are linked. Delete this
// file once they are.
#include "combat/aim/aim_lock_controller.h"
#include "gameplay/hud/game_ui.h"
#include "gameplay/manager/game_manager.h"

[[gnu::weak]] void GameManager::EndTornado_fun() {}
[[gnu::weak]] void GameManager::DisconnectStickyInput() {}
[[gnu::weak]] void GameManager::SHowTrafic() {}
[[gnu::weak]] void GameUI::UpdateCameraAndPlayer(Ref<Camera>, Ref<Object>) {}
[[gnu::weak]] void GameUI::ShowMiniMapUI() {}
[[gnu::weak]] void AimLockController::ChangePlayerStats() {}
