/*
 * Shares out tactics among the enemies that are active at the moment of a call. The full list is
 * the source; the active list is rebuilt from it on each deal, and the attacking list is refilled
 * by the two calls that choose who engages. Removing an enemy deals again, so a freed place passes
 * to the next in list order.
 */
#include "gameplay/secret_mode/enemies/enemy_manager.h"

#include <algorithm>

#include "gameplay/secret_mode/enemies/enemy_ai.h"
#include "gameplay/secret_mode/flow/enemy_wave_system.h"
#include "platform/base/per_run.h"
#include "platform/scene/object.h"

namespace secret_mode::EnemyManager {

namespace {

struct Lists {
    std::vector<Ref<Object>> all;
    std::vector<Ref<Object>> attacking;
    std::vector<Ref<Object>> active;
};

Lists& Enemies() { return PerRun<Lists>(); }

Ref<EnemyAI> MindOf(const Ref<Object>& enemy) { return enemy ? enemy->Get<EnemyAI>() : Ref<EnemyAI>(); }

}  // namespace

std::vector<Ref<Object>>& enemyList() { return Enemies().all; }
std::vector<Ref<Object>>& enemiesAttackingPlayer() { return Enemies().attacking; }
std::vector<Ref<Object>>& activeEnemies() { return Enemies().active; }

void getActiveEnemies() {
    Lists& lists = Enemies();
    lists.active.clear();
    for (const Ref<Object>& enemy : lists.all) {
        if (enemy && enemy->IsActive()) lists.active.push_back(enemy);
    }
}

void SetEnemyTactics() {
    getActiveEnemies();
    Lists& lists = Enemies();
    lists.attacking.clear();
    const int most = MaxEnemyAttacking();
    int dealt = 0;
    for (const Ref<Object>& enemy : lists.active) {
        const Ref<EnemyAI> mind = MindOf(enemy);
        if (!mind) continue;
        // Counted after the check for a mind, so an enemy without one uses up no place. With most
        // at 3 and five minds, dealt runs 0 to 4: the first three engage and the last two keep
        // their distance.
        const bool engages = dealt++ < most;
        mind->SetEnemyTactic(engages ? ENEMYTACTIC::ENGAGE : ENEMYTACTIC::KEEPMEDIUMDISTANCE);
        if (engages) lists.attacking.push_back(enemy);
    }
}

int MaxEnemyAttacking() { return EnemyWaveSystem::Instance ? EnemyWaveSystem::Instance->MaxAttackers : 3; }

void setAgressive(Object& enemy) {
    getActiveEnemies();
    Lists& lists = Enemies();
    lists.attacking.clear();
    for (const Ref<Object>& other : lists.active) {
        const Ref<EnemyAI> mind = MindOf(other);
        if (!mind) continue;
        // The chosen enemy must itself be active and have a mind; otherwise the others are still
        // told to keep back and nobody engages.
        const bool engages = other.Ptr() == &enemy;
        mind->SetEnemyTactic(engages ? ENEMYTACTIC::ENGAGE : ENEMYTACTIC::KEEPMEDIUMDISTANCE);
        if (engages) lists.attacking.push_back(other);
    }
}

void ForceEnemyTactic(ENEMYTACTIC tactic) {
    getActiveEnemies();
    for (const Ref<Object>& enemy : Enemies().active) {
        if (const Ref<EnemyAI> mind = MindOf(enemy)) mind->SetEnemyTactic(tactic);
    }
}

void RemoveEnemyFromList(Object& enemy) {
    // Entries whose object is gone are swept out in the same pass.
    std::erase_if(Enemies().all,
                  [&](const Ref<Object>& listed) { return !listed || listed.Ptr() == &enemy; });
    SetEnemyTactics();
}

void DisableAllEnemyAIs() {
    getActiveEnemies();
    for (const Ref<Object>& enemy : Enemies().active) {
        if (const Ref<EnemyAI> mind = MindOf(enemy)) mind->enableAI = false;
    }
}

void PlayerHasDied() { DisableAllEnemyAIs(); }

}  // namespace secret_mode::EnemyManager
