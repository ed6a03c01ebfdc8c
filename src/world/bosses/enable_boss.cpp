#include "world/bosses/enable_boss.h"

#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/physics/collider.h"

// Also when the player already stands inside as the gate comes on: that gives a fresh enter.
void EnableBoss::OnTriggerEnter(Collider& other) {
    if (once || !other.Owner().HasTag(tags::Player)) return;
    const Ref<GameManager> game = GameManager::Instance;
    if (game && game->QuestObject) game->QuestObject->Hide();
    if (game) game->PlayQuest();
    Self().Hide();
    once = true;
    if (game) game->StopEnemyDogs();
}
