/*
 * Takes an enemy from its first hit to its return to the spawner, in one of two modes. A simple
 * enemy counts its health down in maxHealth itself; for the other kind CharacterAI keeps the
 * health, and maxHealth is the full amount that the bar is measured against. Both ways of being
 * hurt end in TakeDamage, which starts CutAI once the health is spent. That waits, leaves the cut
 * object behind, then resets and hides the enemy, and the next OnEnable begins a new life.
 */
#include "combat/damage/cut_mesh_on_death.h"

#include "character/forms/change_emerald_target.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/kits/character_ai/character_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/spawn.h"
#include "platform/ui/image.h"
#include "world/bosses/npc.h"
#include "world/enemies/hit_flash.h"
#include "world/spawning/enemies_spawn_script.h"

void CutMeshOnDeath::OnEnable() {
    meshCutted = false;
    paid = false;
    if (isSimpleEnemies) {
        maxHealth = SimpleHealth;
        return;
    }
    // Fetched before SwitchKitParts, which passes over a CharacterAI that is not set yet.
    characterAI = Get<CharacterAI>();
    // Back from the spawner: what its death switched off comes on again.
    SwitchKitParts(true);
    if (HealthCanvas) HealthCanvas->Show();
    maxHealth = static_cast<float>(characterAI->StartingHealth);
    if (HealthBar) HealthBar->SetFillAmount(KitFraction());
}

void CutMeshOnDeath::OnUpdate() {
    if (HealthBar && characterAI) HealthBar->SetFillAmount(KitFraction());
}

float CutMeshOnDeath::KitFraction() const {
    // 50 left of 200 fills .25 of the bar; a full health of zero shows it empty instead of
    // dividing by zero.
    return maxHealth > 0 ? static_cast<float>(characterAI->CurrentHealth) / maxHealth : 0;
}

void CutMeshOnDeath::ApplyDamage(float amount, bool /*fire*/) { TakeDamage(amount); }

void CutMeshOnDeath::OnHit(const RaycastHit& hit) {
    if (enemyEffectParticles) Spawn(enemyEffectParticles, hit.point);
    TakeDamage(BulletDamage);
}

void CutMeshOnDeath::TakeDamage(float damageAmount) {
    if (isSimpleEnemies) {
        maxHealth -= damageAmount;
        if (maxHealth <= 0)
            StartRoutine(CutAI());
        else
            hit_flash::Show(Self());
        return;
    }
    if (!characterAI) return;
    // The cast drops the fraction: 12.9 costs 12 points, and anything below 1 costs none.
    characterAI->Damage(static_cast<int>(damageAmount), CharacterAI::TargetKind::Player);
    if (HealthBar) HealthBar->SetFillAmount(KitFraction());
    if (characterAI->CurrentHealth > 0) return hit_flash::Show(Self());
    // Hits during the death delay come through here again, and paid lets only the first bring
    // coins. An enemy without a health canvas brings none.
    if (HealthCanvas && !paid) {
        HealthCanvas->Hide();
        if (GameManager::Instance) GameManager::Instance->addcoins(DeathCoins);
    }
    paid = true;
    StartRoutine(CutAI());
}

Routine CutMeshOnDeath::CutAI() {
    co_await Seconds(DeathDelay);
    if (GameManager::Instance) {
        // Passes the enemy itself, so this comes before ResetOnDie hides it and hands it back.
        GameManager::Instance->EnableParticlesOnKillingTrafficCars(Self());
    } else if (TutorialManager::Instance) {
        TutorialManager::Instance->EnableParticlesOnKillingTrafficCars(Self());
    }
    if (meshCutted) co_return;
    meshCutted = true;
    if (isSimpleEnemies) {
        // What is left lying is a copy, removed after WreckSeconds, while objectToCut itself is
        // kept.
        Object& wreck = Copy(*objectToCut, Position(), Self().Rotation());
        wreck.SetLocalScale(Vec3(WreckScale));
        wreck.Show();
        DestroyAfter(wreck, WreckSeconds);
        objectToCut->SetParent({});
    } else {
        characterAI->Disable();
        objectToCut->Show();
        // Cut loose from its parent, so that hiding the enemy in ResetOnDie does not hide it too.
        objectToCut->SetParent({});
        if (!isSecondaryEnemy && GameManager::Instance) GameManager::Instance->RegisterQuestEnemyKill(Self());
    }
    ResetOnDie();
}

void CutMeshOnDeath::ResetOnDie() {
    if (isSimpleEnemies) {
        maxHealth = SimpleHealth;
    } else {
        characterAI->Enable();  // which makes it whole
        maxHealth = static_cast<float>(characterAI->StartingHealth);
        // Off again once its starting health is read; the next OnEnable switches it back on.
        characterAI->Disable();
        if (Ref<BoxCollider> box = Get<BoxCollider>()) box->Enable();
    }
    meshCutted = false;
    // Health and flags are restored before this, so the spawner gets back an enemy that is ready
    // to be shown again.
    Self().Hide();
    EnemiesSpawnScript::Retired(Self());
}

void CutMeshOnDeath::OnDisable() {
    if (!isSimpleEnemies) SwitchKitParts(false);
}

// Left on itself, so that the spawner showing the enemy again brings it all back.
void CutMeshOnDeath::SwitchKitParts(bool on) {
    if (Ref<NavAgent> agent = Get<NavAgent>()) agent->SetEnabled(on);
    if (characterAI) characterAI->SetEnabled(on);
    if (Ref<::NPC> npc = Get<::NPC>()) npc->SetEnabled(on);
    if (Ref<ChangeEmeraldTarget> follower = Get<ChangeEmeraldTarget>()) follower->SetEnabled(on);
}
