/*
 * Passes the engine's call-backs on to the abilities in list order, with the hub's public fields
 * as the state they share. Frames, animation and collisions reach the abilities only once
 * `OnStart` has initialised them all, and so does the input. Health events drive death and
 * revival, which set `isDead` and the animator together; they are bound while the component is
 * enabled.
 */
#include "character/hub/robot_controller.h"

#include "character/health/health.h"
#include "character/hub/character_ability.h"
#include "core/audio/sound_manager.h"
#include "core/events/event_manager.h"
#include "core/pools/object_pooler.h"
#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace Zorvik {

namespace {

// Copies the list first: an ability may change it from inside a step. One that is gone is passed over.
template <class Step>
void ForEachAbility(const std::vector<Ref<CharacterAbility>>& abilities, Step step) {
    const auto snapshot = abilities;
    for (const Ref<CharacterAbility>& ability : snapshot) {
        if (ability) step(*ability);
    }
}

}  // namespace

void RobotController::OnEnable() {
    // `playerHealth` must be set before the hub is enabled; unlike `OnDisable`, this does not test
    // it.
    playerHealth->OnDead.Add(*this, &RobotController::OnDead);
    playerHealth->OnHealed.Add(*this, &RobotController::OnHeal);
}

void RobotController::OnDisable() {
    // The lock is dropped before the early return, so an action cut short by disabling cannot
    // leave the abilities waiting, even when the health is gone.
    customAction = false;
    if (!playerHealth) return;
    playerHealth->OnDead.Remove(*this, &RobotController::OnDead);
    playerHealth->OnHealed.Remove(*this, &RobotController::OnHeal);
}

void RobotController::OnStart() {
    if (const Ref<ObjectPooler> pooler = ObjectPoolerHandler::objectPooler()) pooler->Init();
    // Kept before any ability runs, because `groundCheckDistance` itself changes during play and
    // this is the value to go back to.
    m_OrigGroundCheckDistance = groundCheckDistance;
    ForEachAbility(allAbilities, [this](CharacterAbility& ability) { ability.InitAbility(*this); });
    // Set only after the whole list is initialised, so no step reaches an ability that has no hub
    // yet; `onInit` listeners already find it true.
    isInit = true;
    onInit.Raise();
}

void RobotController::Input(const InputModel& model) {
    // Stored ahead of the test, so the latest input is there even before the start.
    actualInput = model;
    if (!isInit) return;
    ForEachAbility(allAbilities, [](CharacterAbility& ability) { ability.FixedUpdateSteps(); });
    // A second pass rather than one loop: the animator is fed after every ability has moved, so it
    // sees the flags as the whole step left them.
    ForEachAbility(allAbilities, [](CharacterAbility& ability) { ability.UpdateAnimator(); });
}

void RobotController::OnUpdate() {
    delta = Time::Delta();
    if (!isInit) return;
    ForEachAbility(allAbilities, [](CharacterAbility& ability) { ability.UpdateSteps(); });
}

void RobotController::OnAnimatorMove() {
    if (!isInit) return;
    ForEachAbility(allAbilities, [](CharacterAbility& ability) { ability.OnAnimatorMoveStep(); });
}

void RobotController::OnAnimatorIK() {
    if (!isInit) return;
    ForEachAbility(allAbilities, [](CharacterAbility& ability) { ability.OnAnimationIKUpdateStep(); });
}

void RobotController::OnCollisionEnter(const Collision& collision) {
    if (!isInit) return;
    Vec3 velocity = mRidibody->Velocity();
    // Any contact takes away the vertical speed and keeps the horizontal: (3, -8, 1) becomes (3,
    // 0, 1). Abilities are called afterwards and so read the flattened velocity from the body.
    velocity.y = 0;
    mRidibody->SetVelocity(velocity);
    ForEachAbility(allAbilities,
                   [&collision](CharacterAbility& ability) { ability.OnCollisonEnterSteps(collision); });
}

void RobotController::PlayParticle() {
    if (particle) particle->Restart();
}

void RobotController::RunSound() {
    if (SoundManager::Instance) SoundManager::Instance->Play_Robot_RunSound();
}

void RobotController::Play_JumbSound() {
    if (SoundManager::Instance) SoundManager::Instance->PlayLirraJumbSound();
}

void RobotController::OnDead(bool /*fire*/) {
    // Set before the abilities are told, so that each of them already sees a dead hub in its
    // `OnDead`.
    isDead = true;
    ForEachAbility(allAbilities, [](CharacterAbility& ability) { ability.OnDead(); });
    mAnimator->SetBool("isDead", true);
    mAnimator->SetTrigger("death");
    EventManager::DoFireEventPlayerDied();
}

void RobotController::OnHeal() {
    // A death trigger that no transition has used yet would stay pending and play the death after
    // the revival.
    mAnimator->ResetTrigger("death");
    isDead = false;
    mAnimator->SetBool("isDead", false);
}

}  // namespace Zorvik
