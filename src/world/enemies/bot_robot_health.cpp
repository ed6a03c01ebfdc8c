/*
 * Takes a bot from its first blow to its reuse: DealDamage lowers Health, Die counts the kill and
 * swaps the body for the wreck, and a delayed Reset swaps them back and hides the bot. Dead stays
 * up from Die to Reset, so blows in between count no second kill.
 */
#include "world/enemies/bot_robot_health.h"

#include <algorithm>

#include "core/settings/keys.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/scene/spawn.h"
#include "platform/storage/settings.h"
#include "world/enemies/enemy_parts.h"
#include "world/enemies/enemy_vehicle_ai.h"
#include "world/enemies/hit_flash.h"

using namespace enemy_parts;

void BotRobotHealth::DealDamage(int Damage) {
    Health -= Damage;
    if (Health <= 0)
        Die();
    else
        hit_flash::Show(Self());
}

void BotRobotHealth::Die() {
    if (Dead) return;
    Dead = true;
    Settings::SetInt(keys::KilledBots, Settings::GetInt(keys::KilledBots) + 1);
    GameManager* manager = GameManager::Instance.Ptr();
    if (manager) manager->RegisterEnemyKill(DeathPoints);
    // The effect is moved to the bot while still hidden, so it appears where the bot fell.
    if (DeathEffect) DeathEffect->SetWorldPose(Self().WorldPose());
    Assemble(false);
    if (EnemyArtificialIntelligence) {
        BotsAi& ai = *EnemyArtificialIntelligence;
        SetShown(ai.GunMuzzle, false);
        if (ai.TargetLine) ai.TargetLine->Self().Hide();
        SetShown(ai.Gun, false);
    }
    SetShown(DeathDoll, true);
    SetShown(DeathEffect, true);
    if (!PoolableEnemy) {
        DestroyAfter(Self(), DestroyDelay);
    } else if (PoliceEnemy && manager) {
        // Off the pool's list while the wreck shows; Reset puts it back.
        Forget(manager->PolicePoolListE, Self());
    }
    if (manager) {
        if (QuestEnemy) manager->RegisterQuestEnemyKill(Self());
        if (PoliceRobotEnemy) --manager->ActivePoliceCars;
    }
    CallAfter(ResetDelay, &BotRobotHealth::Reset);
}

void BotRobotHealth::Reset() {
    Assemble(true);
    if (EnemyArtificialIntelligence) SetShown(EnemyArtificialIntelligence->Gun, true);
    SetShown(DeathDoll, false);
    SetShown(DeathEffect, false);
    // Back to the value Health had at start. A bot that began with 120 goes to 70, 20 and -30
    // under three bullets, then returns with 120.
    Health = _Health;
    GameManager* manager = GameManager::Instance.Ptr();
    if (PoliceEnemy && manager) {
        Log::Debug("INSIDE SPAWNER");
        Remember(manager->PolicePoolListE, Self());
        --manager->ActivePoliceCars;
        Log::Debug("SPAWNER CALLED");
    }
    Dead = false;
    Self().Hide();
}

void BotRobotHealth::Assemble(bool up) {
    for (const Ref<Object>& part : CharacterMeshes) SetShown(part, up);
    Switch<Animator>(Self(), up);
    if (EnemyRangeSphere) Switch<SphereCollider>(*EnemyRangeSphere, up);
    // With its capsule off, a body left to physics could sink through the ground, so a dead bot is
    // made kinematic.
    if (Ref<Rigidbody> body = Get<Rigidbody>()) body->SetKinematic(!up);
    Switch<NavAgent>(Self(), up);
    Switch<CapsuleCollider>(Self(), up);
}
