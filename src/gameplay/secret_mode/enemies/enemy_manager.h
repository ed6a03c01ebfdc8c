// Keeps the secret mode's enemies from all rushing the hero at once: a few engage, the rest keep a medium
// distance until one of them is hit or an engaging one falls.
#pragma once

#include <vector>

#include "platform/base/ref.h"

class Object;

namespace secret_mode {

enum class ENEMYTACTIC;

namespace EnemyManager {

// Every enemy that has started, in the order that they did.
std::vector<Ref<Object>>& enemyList();
std::vector<Ref<Object>>& enemiesAttackingPlayer();
std::vector<Ref<Object>>& activeEnemies();

void getActiveEnemies();
void SetEnemyTactics();
// The scene's `EnemyWaveSystem.MaxAttackers`, or 3 without one.
int MaxEnemyAttacking();
void setAgressive(Object& enemy);
void ForceEnemyTactic(ENEMYTACTIC tactic);
void RemoveEnemyFromList(Object& enemy);
void DisableAllEnemyAIs();
void PlayerHasDied();

}  // namespace EnemyManager

}  // namespace secret_mode
