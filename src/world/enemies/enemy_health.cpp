/*
 * Brings every kind of hit to DealDamage, which lowers Health, redraws the bar and then either
 * flashes or calls Die. Die pays the rewards, swaps the body for the corpse and schedules Reset,
 * which undoes the swap, refills Health and hides the enemy. Dead spans the time between the two
 * and keeps a death from paying twice. Gangsters also rouse their gang at the first hit and stand
 * down in Reset.
 */
#include "world/enemies/enemy_health.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/pools/parent_pool.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "platform/ui/image.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/enemy_parts.h"
#include "world/enemies/enemy_vehicle_ai.h"
#include "world/enemies/hit_flash.h"
#include "world/gangs/mob_interactable.h"
#include "world/spawning/enemies_spawn_script.h"

using namespace enemy_parts;

namespace {

void SwitchRangeSphere(const Ref<Object>& sphere, bool on) {
    if (sphere) Switch<SphereCollider>(*sphere, on);
}

}  // namespace

void EnemyHealth::OnEnable() {
    // Whatever Health held before is overwritten, so an enemy brought back by enabling it starts
    // full.
    Health = maxHealth;
    if (HealthCanvas) HealthCanvas->Show();
    ShowHealth();
}

void EnemyHealth::OnStart() { instance = this; }

// A quest enemy comes back inert, until the quest flow switches its AI on.
void EnemyHealth::OnDisable() {
    if (!QuestEnemy) return;
    SetEnabled(false);
    Switch<EnemyAIPre>(Self(), false);
    Switch<EnemyHelicopterAI>(Self(), false);
    Switch<NavAgent>(Self(), false);
    Switch<CapsuleCollider>(Self(), false);
    Switch<BoxCollider>(Self(), false);
}

void EnemyHealth::ShowHealth() {
    // The fill is a share of the whole: 50 left of 100 gives 0.5. It expects a maxHealth above 0.
    if (HealthCanvas && HealthBar) HealthBar->SetFillAmount(Health / maxHealth);
}

void EnemyHealth::ApplyDamage(float /*amount*/, bool /*fire*/) {
    // No point of impact comes with this kind of hit, so the particles appear at the enemy's own
    // position.
    if (enemyEffectParticles) Spawn(enemyEffectParticles, Position());
    DealDamage(HitBoxDamage);
}

void EnemyHealth::OnHit(const RaycastHit& where) {
    if (enemyEffectParticles) Spawn(enemyEffectParticles, where.point);
    DealDamage(BulletDamage);
}

// With the default 100 health, one hit box blow kills at exactly 0, while bullets leave 50 and
// then 0.
void EnemyHealth::DealDamage(int Damage) {
    Health -= static_cast<float>(Damage);
    ShowHealth();
    if (Health <= 0)
        Die();
    else
        hit_flash::Show(Self());
    // Stands after the death check, so a gangster killed by its very first hit still rouses its
    // gang.
    if (MobsterEnemy && !Hit) {
        TurnGangHostile();
        Hit = true;
    }
}

// The first hit on a gangster turns it and its partner on the player, as if the player had walked into the
// gang's zone.
void EnemyHealth::TurnGangHostile() {
    if (Ref<AggressiveHitDetector> detector = Get<AggressiveHitDetector>()) detector->ManualCollision();
    if (Ref<MobTrigger> gang = GangTrigger()) gang->DeactivateTriggerManually();
}

// Empty when the enemy has no pool or the pool names no trigger; TurnGangHostile then leaves the
// gang alone.
Ref<MobTrigger> EnemyHealth::GangTrigger() const {
    Ref<ParentPool> pool = Get<ParentPool>();
    if (!pool || !pool->MobTriggerPool) return {};
    return pool->MobTriggerPool->Get<MobTrigger>();
}

void EnemyHealth::Die() {
    if (HealthCanvas) HealthCanvas->Hide();
    if (Dead) return;
    // Set first: whatever the death sets off that hits again finds it dead.
    Dead = true;
    if (!isDragon && SoundManager::Instance) SoundManager::Instance->PlayDieSound();
    GameManager* manager = GameManager::Instance.Ptr();
    if (manager) {
        manager->addcoins(DeathCoins);
        manager->RegisterEnemyKill(DeathPoints);
        manager->EnableParticlesOnKillingTrafficCars(Self());
    }
    // Posed while the body still stands and before it is shown, so the effect starts where the
    // enemy died.
    if (DeathEffect) DeathEffect->SetWorldPose(Self().WorldPose());
    LayDown(false);
    SetShown(DeathDoll, true);
    SetShown(DeathEffect, true);
    if (manager) {
        // A pooled policeman leaves the list for as long as it lies dead; Reset enters it again.
        if (PoolableEnemy && PoliceEnemy) Forget(manager->PolicePoolListE, Self());
        if (QuestEnemy) manager->RegisterQuestEnemyKill(Self());
        if (PoliceRobotEnemy) --manager->ActivePoliceCars;
    }
    CallAfter(ResetDelay, &EnemyHealth::Reset);
    if (manager) manager->ActivateHealthPickUp(Self());
}

// Down at death, up at reset: the body, the colliders and, at death, the gun.
void EnemyHealth::LayDown(bool up) {
    Switch<Animator>(Self(), up);
    SwitchRangeSphere(EnemyRangeSphere, up);
    // Only ever switched off here. After a reset the agent stays off until something enables it,
    // as EnemyAIPre does when the player enters its range.
    if (!up) Switch<NavAgent>(Self(), false);
    Switch<CapsuleCollider>(Self(), up);
    Switch<BoxCollider>(Self(), up);
    ShowBody(up);
    // The gun is not shown again at reset; EnemyAIPre shows it when it is created and whenever it
    // fires a beam.
    if (!up && EnemyArtificialIntelligence) {
        EnemyAIPre& ai = *EnemyArtificialIntelligence;
        SetShown(ai.GunMuzzle, false);
        if (ai.TargetLine) ai.TargetLine->Self().Hide();
        SetShown(ai.Gun, false);
    }
}

void EnemyHealth::ShowBody(bool on) {
    for (const Ref<Model>& mesh : CharacterMeshes) {
        if (mesh) mesh->SetEnabled(on);
    }
}

void EnemyHealth::Reset() {
    LayDown(true);
    if (Ref<Rigidbody> body = Get<Rigidbody>()) body->SetKinematic(false);
    SetShown(DeathDoll, false);
    SetShown(DeathEffect, false);
    Health = maxHealth;
    GameManager* manager = GameManager::Instance.Ptr();
    if (PoliceEnemy && manager) {
        Remember(manager->PolicePoolListE, Self());
        --manager->ActivePoliceCars;
    }
    Dead = false;
    if (PoolableEnemy && MobsterEnemy) StandDownGangster();
    // The enemy must come back passive. Whoever reuses it switches the AI on again, and its chase
    // and shooting start afresh.
    Switch<EnemyAIPre>(Self(), false);
    // Left disabled on purpose for the owner to enable: OnEnable is what shows the health canvas
    // that Die hid.
    SetEnabled(false);
    Self().Hide();
    ShowBody(true);
    // Reported last, once the enemy is restored and hidden, so the spawning side hears of it in
    // its final state.
    EnemiesSpawnScript::Retired(Self());
}

// Back among its gang, unarmed, with its death counted.
void EnemyHealth::StandDownGangster() {
    if (Ref<AggressiveHitDetector> detector = Get<AggressiveHitDetector>()) {
        detector->CollisionDetected = false;
        detector->SupportEnemy = false;
        SetShown(detector->DangerCanvas, true);
        SetShown(detector->CrossHair, false);
    }
    Ref<ParentPool> pool = Get<ParentPool>();
    if (pool && pool->MobTriggerPool) pool->MobTriggerPool->RegisterPoolDeath();
    // Lowered so that the first hit of its next life rouses the gang again.
    Hit = false;
}
