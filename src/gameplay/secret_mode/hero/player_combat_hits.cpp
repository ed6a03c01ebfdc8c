// The hero taking blows: the guard, the count of quick hits that knocks it down, the knock-down itself, and
// the end of the hero with the failed screen.
#include "core/flow/global_timer.h"
#include "gameplay/secret_mode/enemies/enemy_manager.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "gameplay/secret_mode/fighters/unit_animator.h"
#include "gameplay/secret_mode/flow/ui_manager.h"
#include "gameplay/secret_mode/hero/player_combat.h"
#include "gameplay/secret_mode/hero/player_movement.h"
#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace secret_mode {

namespace {

constexpr float HitShake = .1f;
constexpr float LandingShake = .3f;
// An ordinary hit moves the hero this much, whatever the blow.
constexpr float HitPush = 1.5f;
// The slide along the road after a knock-down dies out in 1 / this many seconds.
constexpr float SlideOutRate = 2;
constexpr float FailedScreenDelay = 2;
constexpr float FadeOutTime = 1.3f;
// A hero knocked onto something that is not the road (a crate) would wait for ever to fall or to land.
constexpr int MostStepsInTheAir = 150;

}  // namespace

void PlayerCombat::Hit(const DamageObject& damage) {
    if (isDead) return;
    if (Time::Now() < LastHitTime + hitThreshold || !Contains(HitableStates, State())) return;
    CancelCalls();
    Shake(HitShake);

    const bool facingAttacker = !damage.inflictor || FacesTowards(*damage.inflictor);
    if (State() == UNITSTATE::DEFEND && !damage.DefenceOverride &&
        (facingAttacker || blockAttacksFromBehind)) {
        if (animator) {
            animator->ShowDefendEffect();
            animator->AddForce(facingAttacker ? -hitKnockBackForce : hitKnockBackForce);
        }
        PlayAbove(defenceHitSFX);
        return;
    }

    if (animator) animator->SetAnimatorBool("Defend", false);
    const bool soonAfterLast = Time::Now() - LastHitTime < hitKnockDownResetTime;
    hitKnockDownCount = soonAfterLast ? hitKnockDownCount + 1 : 1;
    LastHitTime = static_cast<float>(Time::Now());
    if (animator) animator->ShowHitEffect();
    if (health) {
        health->SubstractHealth(damage.damage);
        if (health->isDead()) return;
    }

    const bool knockedDown = hitKnockDownCount >= knockdownHitCount || !IsGrounded() || damage.knockDown;
    if (knockedDown && State() != UNITSTATE::KNOCKDOWN) {
        hitKnockDownCount = 0;
        StopRoutine(knockDown);
        knockDown = StartRoutine(KnockDownSequence(damage.inflictor));
        PlayAbove(damage.hitSFX);
        PlayAbove(knockdownVoiceSFX);
        return;
    }

    if (animator) animator->SetAnimatorTrigger(Random::Range(1, 3) == 1 ? "Hit1" : "Hit2");
    SetVelocity(Vec3(0));
    SetState(UNITSTATE::HIT);
    if (animator) animator->AddForce(facingAttacker ? -HitPush : HitPush);
    PlayAbove(damage.hitSFX);
    PlayAbove(hitVoiceSFX);
    CallAfter(hitRecoveryTime, &PlayerCombat::Ready);
}

// Up, over and down on the back, a slide along the road, a while lying there, and up again.
Routine PlayerCombat::KnockDownSequence(Ref<Object> inflictor) {
    SetState(UNITSTATE::KNOCKDOWN);
    if (animator) animator->StopRoutines();
    co_await NextPhysicsStep();

    const DIRECTION towards =
        inflictor && inflictor->Position().x > Position().x ? DIRECTION::Left : DIRECTION::Right;
    if (movement) movement->CancelJump();
    Face(towards);
    if (animator) animator->SetAnimatorTrigger("KnockDown_Up");
    if (IsGrounded()) {
        SetVelocity({-Sign(towards) * KnockbackForce, KnockdownUpForce, 0});
        co_await NextPhysicsStep();
    }
    for (int step = 0; rb && rb->Velocity().y >= 0 && step < MostStepsInTheAir; ++step)
        co_await NextPhysicsStep();
    if (animator) animator->SetAnimatorTrigger("KnockDown_Down");
    for (int step = 0; !IsGrounded() && step < MostStepsInTheAir; ++step) co_await NextPhysicsStep();

    if (animator) {
        animator->SetAnimatorTrigger("KnockDown_End");
        animator->ShowDustEffectLand();
    }
    Shake(LandingShake);
    PlayAt(dropSFX);

    if (rb) {
        const Vec3 landing = rb->Velocity();
        for (float t = 0; t < 1; t += SlideOutRate * Time::Delta()) {
            const float fall = rb->Velocity().y;
            SetVelocity(Lerp(Vec3(landing.x, fall + Physics::Gravity.y * Time::PhysicsStep, landing.z),
                             Vec3(0, fall, 0), t));
            co_await NextFrame();
        }
    }
    SetVelocity(Vec3(0));
    co_await Seconds(KnockdownTimeout);

    if (animator) animator->SetAnimatorTrigger("StandUp");
    SetState(UNITSTATE::STANDUP);
    co_await Seconds(KnockdownStandUpTime);
    SetState(UNITSTATE::IDLE);
}

void PlayerCombat::Death() {
    if (isDead) return;
    isDead = true;
    StopRoutines();
    CancelCalls();
    if (animator) animator->StopRoutines();
    SetVelocity(Vec3(0));
    PlayAbove(deathVoiceSFX);
    if (animator) animator->SetAnimatorBool("Death", true);
    SetState(UNITSTATE::DEATH);
    if (movement) movement->isDead = true;
    EnemyManager::PlayerHasDied();
    StartRoutine(ReStartLevel());
}

// The street fades out a little after the fall, and the overlay offers a restart.
Routine PlayerCombat::ReStartLevel() {
    co_await Seconds(FailedScreenDelay);
    if (UIManager::Instance) {
        if (UIManager::Instance->UI_fader) UIManager::Instance->UI_fader->Fade(FADE::FadeOut, FadeOutTime, 0);
        co_await Seconds(FadeOutTime);
        if (UIManager::Instance) UIManager::Instance->DisableAllScreens();
    }
    if (GlobalTimer::Instance && GlobalTimer::Instance->failedScreen)
        GlobalTimer::Instance->failedScreen->Show();
}

}  // namespace secret_mode
