/*
 * Drives the ring's opponent through three flags: `isFightStart` lets `OnUpdate` act,
 * `isReachedTarget` chooses between walking and swinging, and `isDead` stops the swings.
 * `SetTarget` begins the fight, and meeting or leaving a collider tagged as the player switches
 * the second flag. Blows arrive through `ApplyDamage`; the one that empties the health starts the
 * knock-out, whose delayed end clears the state, hides the opponent and tells the ring.
 */
#include "world/ring/fighting_enemy.h"

#include <cmath>

#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "world/ring/ring_fight_manager.h"

namespace {

// What is still shown of each list's last effect is started again from the beginning.
void ShowInTurn(const std::vector<Ref<Object>>& effects, int& counter) {
    // An empty list would make the modulo below divide by zero. With three effects the counter
    // runs 0, 1, 2, 0.
    if (effects.empty()) return;
    if (const Ref<Object>& effect = effects[static_cast<size_t>(counter)]) effect->Restart();
    counter = (counter + 1) % static_cast<int>(effects.size());
}

// Close enough to stop walking, even if the robot's trigger is never met.
constexpr float ArrivalDistance = .2f;

}  // namespace

void FightingEnemy::OnEnable() {
    if (HealthBar) HealthBar->SetFillAmount(1);
    lastAttackTime = AttackTime;
    _health = Health;
}

void FightingEnemy::SetTarget() {
    isFightStart = true;
    if (Target && EnemyAgent && EnemyAgent->IsOnMesh()) EnemyAgent->SetDestination(Target->Position());
    SetTrigger("Walk");
}

void FightingEnemy::OnUpdate() {
    if (!isFightStart) return;
    if (!isReachedTarget) {
        WalkOn();
        return;
    }
    if (isDead || isHit) return;
    // Counts down only while the target is reached: from 2.5 s, frames of 0.02 s give a swing
    // about every 125 frames.
    lastAttackTime -= Time::Delta();
    if (lastAttackTime > 0) return;
    lastAttackTime = AttackTime;
    Attack();
}

void FightingEnemy::WalkOn() {
    if (!Target) return;
    const Vec3 goal = Target->Position();
    if (EnemyAgent && EnemyAgent->IsEnabled() && EnemyAgent->IsOnMesh()) {
        EnemyAgent->SetDestination(goal);
        return;
    }
    Vec3 way = goal - Position();
    way.y = 0;
    const float left = Length(way);
    if (left < ArrivalDistance) return;
    // The step cannot pass the goal: with 0.3 left, a 0.5 s frame would cover 0.8 at a pace of
    // 1.6, but only 0.3 is walked.
    Self().Move(way / left * std::min(left, WalkSpeed * Time::Delta()));
    Self().SetRotation(LookRotation(way));
}

void FightingEnemy::Attack() {
    if (isHit) return;
    if (Target) {
        Vec3 toward = Target->Position() - Position();
        toward.y = 0;
        // Standing exactly on the target leaves no direction to look along.
        if (Length(toward) > 0) Self().SetRotation(LookRotation(toward));
    }
    if (Attacks.empty()) return;
    SetTrigger(Attacks[static_cast<size_t>(attackCounter)]);
    attackCounter = (attackCounter + 1) % static_cast<int>(Attacks.size());
}

void FightingEnemy::OnTriggerEnter(Collider& other) {
    if (!other.Self().HasTag(tags::Player)) return;
    Log::Debug("OnTriggerEnter: {}", other.Self().Name());
    SetTrigger("Idle");
    isReachedTarget = true;
    lastAttackTime = AttackTime;
    if (EnemyAgent && EnemyAgent->IsEnabled() && EnemyAgent->IsOnMesh()) EnemyAgent->ResetPath();
}

void FightingEnemy::OnTriggerExit(Collider& other) {
    if (!other.Self().HasTag(tags::Player)) return;
    Log::Debug("OnTriggerExit: {}", other.Self().Name());
    SetTrigger("Walk");
    isReachedTarget = false;
}

void FightingEnemy::Check4Hit() { ShowInTurn(AttackParticles, attackParticleCounter); }

void FightingEnemy::ApplyDamage(float amount, bool /*fire*/) {
    if (isDead) return;
    isHit = true;
    // The fraction is dropped: 7.9 takes 7, and 0.5 takes nothing, though the flinch and the
    // effect still play.
    const int damage = static_cast<int>(amount);
    if (!Hits.empty()) {
        SetTrigger(Hits[static_cast<size_t>(hitCounter)]);
        hitCounter = (hitCounter + 1) % static_cast<int>(Hits.size());
    }
    ShowInTurn(HitParticles, hitParticleCounter);
    _health -= static_cast<float>(damage);
    if (HealthBar) HealthBar->SetFillAmount(Health > 0 ? _health / Health : 0);
    isHit = false;
    if (_health <= 0) KnockOut();
}

void FightingEnemy::KnockOut() {
    // Set at once, so that blows during the 5 s wait neither lower the health nor start a second
    // knock-out.
    isDead = true;
    SetTrigger("Die");
    CallAfter(KnockOutSeconds, &FightingEnemy::KnockedOut);
}

void FightingEnemy::KnockedOut() {
    // The bar is not refilled here; `OnEnable` does that when the opponent is shown again.
    Reset();
    Hide();
    GameManager* game = GameManager::Instance.Ptr();
    if (!game || !game->RingFight) return;
    Log::Debug("HHHH");
    game->RingFight->FinishRingFight();
}

void FightingEnemy::Reset() {
    isFightStart = isDead = isReachedTarget = false;
    attackCounter = attackParticleCounter = hitParticleCounter = hitCounter = 0;
    lastAttackTime = AttackTime;
    _health = Health;
}

void FightingEnemy::SetTrigger(const std::string& name) {
    if (EnemyAnimator) EnemyAnimator->SetTrigger(name);
}
