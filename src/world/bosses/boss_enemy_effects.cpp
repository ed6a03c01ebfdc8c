/*
 * Answers the boss's clip events, showing its anger or spawning a punch flash where it stands and
 * striking through the kit.
 */
#include "world/bosses/boss_enemy_effects.h"

#include "platform/kits/character_ai/character_ai.h"
#include "platform/scene/spawn.h"

void BossEnemyEffects::OnEnable() { characterAI = Get<CharacterAI>(); }

void BossEnemyEffects::ShowAngryEffect() { AngryEffect->Show(); }

void BossEnemyEffects::ShowPunchEffect() {
    Spawn(PunchEffect, Position());
    characterAI->PlayerDamage();
}
