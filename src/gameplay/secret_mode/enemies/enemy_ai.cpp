/*
 * Decides each frame what a living enemy does, and takes it from its start to its death.
 * `OnUpdate` measures the way to the hero and, once the hero has been spotted, lets `AI` choose
 * between walking, waiting and attacking. The velocity chosen there reaches the body in
 * `OnPhysicsStep`. An enemy joins the list of `EnemyManager` at its start and leaves it in
 * `Death`, or in `OnDestroy` if it goes without dying.
 */
#include "gameplay/secret_mode/enemies/enemy_ai.h"

#include <algorithm>

#include "core/tags.h"
#include "gameplay/secret_mode/audio/audio_player.h"
#include "gameplay/secret_mode/enemies/enemy_manager.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "gameplay/secret_mode/fighters/street_layers.h"
#include "gameplay/secret_mode/fighters/unit_animator.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/scene/object.h"

namespace secret_mode {

namespace {

constexpr float ZSpreadDelay = .1f;
constexpr float FlickerDelay = 2;

bool Listed(const Object& enemy) {
    const auto& all = EnemyManager::enemyList();
    return std::ranges::any_of(all, [&](const Ref<Object>& listed) { return listed.Ptr() == &enemy; });
}

}  // namespace

void EnemyAI::OnStart() {
    FindParts();
    auto& all = EnemyManager::enemyList();
    all.push_back(Self());
    // Only its place in the list for now. `SetZSpread` makes a depth of it after a short delay, so
    // that enemies starting together are all counted.
    ZSpread = static_cast<float>(all.size() - 1);
    CallAfter(ZSpreadDelay, &EnemyAI::SetZSpread);
    if (randomizeValues) SetRandomValues();

    if (pickARandomName) {
        enemyName = GetRandomName();
        if (const Ref<HealthSystem> health = Get<HealthSystem>(); health && !enemyName.empty())
            health->PlayerName = enemyName;
    }
    if (!target) target = FindWithTag(tags::Player);
    EnemyManager::getActiveEnemies();
    if (canDefendDuringAttack && !Contains(defendableStates, UNITSTATE::ATTACK))
        defendableStates.push_back(UNITSTATE::ATTACK);
    // Built from the flags, so a mask set earlier is replaced.
    HitLayerMask = LayerMask{street_layers::Player};
    if (canHitEnemies) HitLayerMask = HitLayerMask.With(street_layers::Enemy);
    if (canHitDestroyableObjects) HitLayerMask = HitLayerMask.With(street_layers::DestroyableObject);
}

void EnemyAI::SetZSpread() {
    const float count = static_cast<float>(EnemyManager::enemyList().size());
    const float radius = capsule ? capsule->Radius() : .5f;
    // Spreads the enemies around zero. Three of them with a radius of .5 and a multiplier of 2 get
    // -2, 0 and 2, and the cap below turns the 2 into 1.3.
    ZSpread = zSpreadMultiplier * 2 * radius * (ZSpread - (count - 1) / 2);
    if (ZSpread > attackRangeDistance) ZSpread = attackRangeDistance - .1f;
}

void EnemyAI::SetEnemyTactic(ENEMYTACTIC tactic) { enemyTactic = tactic; }

void EnemyAI::OnUpdate() {
    if (!target || !enableAI) {
        Ready();
        return;
    }
    GetDistanceToTarget();
    if (isDead) return;
    // Nothing here clears `targetSpotted`, so an enemy that has seen the hero keeps after it
    // beyond `sightDistance`.
    if (Contains(ActiveAIStates, enemyState) && targetSpotted) {
        AI();
    } else if (distance < sightDistance) {
        targetSpotted = true;
    }
}

void EnemyAI::AI() {
    LookAtTarget();
    if (range != RANGE::ATTACKRANGE) {
        switch (enemyTactic) {
            case ENEMYTACTIC::ENGAGE: return WalkTo(attackRangeDistance, 0);
            case ENEMYTACTIC::KEEPCLOSEDISTANCE: return WalkTo(closeRangeDistance, RangeMarging);
            case ENEMYTACTIC::KEEPMEDIUMDISTANCE: return WalkTo(midRangeDistance, RangeMarging);
            case ENEMYTACTIC::KEEPFARDISTANCE: return WalkTo(farRangeDistance, RangeMarging);
            case ENEMYTACTIC::STANDSTILL: return Ready();
        }
        return;
    }
    // Within reach the tactic does not matter: even STANDSTILL attacks once `attackInterval` has
    // passed since its last attack began.
    if (!cliffSpotted) {
        if (Time::Now() - lastAttackTime > attackInterval) return ATTACK();
        return Ready();
    }
    switch (enemyTactic) {
        case ENEMYTACTIC::KEEPCLOSEDISTANCE: return WalkTo(closeRangeDistance, 0);
        case ENEMYTACTIC::KEEPMEDIUMDISTANCE: return WalkTo(midRangeDistance, RangeMarging);
        case ENEMYTACTIC::KEEPFARDISTANCE: return WalkTo(farRangeDistance, RangeMarging);
        case ENEMYTACTIC::STANDSTILL: return Ready();
        case ENEMYTACTIC::ENGAGE: return;
    }
}

void EnemyAI::OnPhysicsStep() {
    isGrounded = IsGrounded();
    ApplyVelocity();
}

void EnemyAI::Death() {
    // A second call would raise `OnUnitDestroy` again, and the waves count by it.
    if (isDead) return;
    // A knock-down still running would otherwise get the dead enemy up, as `StandUp` does not
    // check `isDead`.
    StopRoutines();
    CancelCalls();
    // Read before DEATH overwrites the state, to pick the animation below.
    const bool lying = enemyState == UNITSTATE::KNOCKDOWNGROUNDED || enemyState == UNITSTATE::GROUNDHIT;
    isDead = true;
    if (animator) animator->SetAnimatorBool("isDead", true);
    SetVelocityNow(Vec3(0, BodyVelocity().y, 0));
    EnemyManager::RemoveEnemyFromList(Self());
    Self().SetLayer(layers::Default);
    if (animator) {
        animator->SetAnimatorTrigger(lying ? "GroundHit" : "Death");
        animator->StartFlicker(FlickerDelay);
    }
    GlobalAudioPlayer::PlaySFXAtPosition("EnemyDeath", Position());
    SetState(UNITSTATE::DEATH);
    DestroyUnit();
}

void EnemyAI::OnDestroy() {
    // After `Death` it is off the list already.
    if (Listed(Self())) EnemyManager::RemoveEnemyFromList(Self());
}

}  // namespace secret_mode
