/*
 * Funnels every kind of blow into TakeDamage, which looks up this boss's own amount, passes it to
 * the kit character and keeps its own count in currentHealth for the bar and the cut. Health falls
 * only while the kit character is enabled, so switching that off, as a rope hit does, also shields
 * the boss until RecoverFromRope.
 */
#include "world/bosses/boss_enemy_health.h"

#include "character/forms/change_emerald_target.h"
#include "gameplay/manager/game_manager.h"
#include "platform/kits/character_ai/character_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/spawn.h"
#include "platform/ui/image.h"
#include "world/bosses/boss_enemy_effects.h"
#include "world/bosses/npc.h"
#include "world/enemies/hit_flash.h"

void BossEnemyHealth::OnEnable() {
    if (!characterAI) characterAI = Get<CharacterAI>();
    cut = false;
    // Both start from the kit's StartingHealth, so each enabling refills the boss and overwrites
    // values set earlier.
    maxHealth = currentHealth = static_cast<float>(characterAI->StartingHealth);
    RefreshBar();
}

void BossEnemyHealth::OnUpdate() { RefreshBar(); }

void BossEnemyHealth::OnHit(const RaycastHit& hit) {
    TakeDamage(BossDamageType::Bullet);
    if (BloodParticle) Spawn(BloodParticle, hit.point);
}

void BossEnemyHealth::OnHit() { TakeDamage(BossDamageType::Bullet); }
void BossEnemyHealth::FireBallDemage() { TakeDamage(BossDamageType::Fireball); }
void BossEnemyHealth::MagnaticEffectDamageEnemy() { TakeDamage(BossDamageType::MagnaticEffect); }
void BossEnemyHealth::ApplyDamage(float /*amount*/, bool /*fire*/) { TakeDamage(BossDamageType::Fireball); }

float BossEnemyHealth::AmountOf(BossDamageType kind) const {
    switch (kind) {
        case BossDamageType::Bullet: return BulletDamage;
        case BossDamageType::Rope: return RopeDamage;
        case BossDamageType::Fireball: return FireballDamage;
        case BossDamageType::MagnaticEffect: return MagnaticEffectDamage;
    }
    // A value outside the enum takes nothing, since TakeDamage skips amounts of 0.
    return 0;
}

void BossEnemyHealth::TakeDamage(BossDamageType bossDamageType) {
    const float amount = AmountOf(bossDamageType);
    // The rope throws the boss about: it stops fighting first, so a rope hit takes no health.
    if (bossDamageType == BossDamageType::Rope) {
        Tumble(true);
        CallAfter(RopeRecovery, &BossEnemyHealth::RecoverFromRope);
    }
    if (amount > 0 && characterAI && characterAI->IsEnabled()) {
        characterAI->Damage(static_cast<int>(amount), CharacterAI::TargetKind::Player);
        currentHealth -= amount;
        if (currentHealth > 0) hit_flash::Show(Self());
    }
    RefreshBar();
    // Checked even when this blow took nothing. With 100 health and FireballDamage at 40, blows
    // leave 60, 20 and -20, and the third brings no flash but the cut.
    if (currentHealth <= 0 && meshToCut && !cut) Cut();
}

// Hands the body to physics and back: agent and kit go off while it tumbles, or they would steer
// against the throw.
void BossEnemyHealth::Tumble(bool tumbling) {
    if (Ref<NavAgent> agent = Get<NavAgent>()) agent->SetEnabled(!tumbling);
    if (characterAI) characterAI->SetEnabled(!tumbling);
    if (Ref<Rigidbody> body = Get<Rigidbody>()) body->SetKinematic(!tumbling);
}

void BossEnemyHealth::RecoverFromRope() { Tumble(false); }

void BossEnemyHealth::Cut() {
    cut = true;
    meshToCut->Show();
    // Detached before the boss is hidden, or the piece would vanish with its parent.
    meshToCut->SetParent({});
    if (GameManager::Instance) {
        GameManager::Instance->EnableParticlesOnKillingTrafficCars(Self());
        if (!isSecondaryEnemy) GameManager::Instance->RegisterQuestEnemyKill(Self());
    }
    Self().Hide();
}

void BossEnemyHealth::RefreshBar() {
    // A maxHealth of 0, as before the first enabling, would divide by zero.
    if (healthFill && maxHealth > 0) healthFill->SetFillAmount(currentHealth / maxHealth);
}

// A boss that is gone stops every part of it; its owner switches them on again to bring it back.
void BossEnemyHealth::OnDisable() {
    if (Ref<NavAgent> agent = Get<NavAgent>()) agent->Disable();
    if (characterAI) characterAI->Disable();
    if (Ref<::NPC> npc = Get<::NPC>()) npc->Disable();
    if (Ref<BossEnemyEffects> effects = Get<BossEnemyEffects>()) effects->Disable();
    if (Ref<ChangeEmeraldTarget> follower = Get<ChangeEmeraldTarget>()) follower->Disable();
    // Its own switch goes off too, so the refill in OnEnable waits until the owner enables it.
    Disable();
}
