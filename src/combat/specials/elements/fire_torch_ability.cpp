/*
 * Runs the torch as a charge that the fixed step either spends or restores. Each step reads the
 * input, may light the torch, and then moves the charge by the hub's delta. Lighting and putting
 * out switch the trigger and the flames together and announce the change, so damage and looks stay
 * in step.
 */
#include "combat/specials/elements/fire_torch_ability.h"

#include <algorithm>

#include "character/hub/robot_controller.h"
#include "character/hub/robot_moves.h"
#include "core/events/event_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/effects/particle_system.h"

namespace Zorvik {

namespace {

constexpr float CrossFadeSeconds = .02f;

}  // namespace

void FireTorchAbility::InitAbility(RobotController& controller) {
    CharacterAbility::InitAbility(controller);
    // The field starts at 0, so without this the torch could not be lit until it had refilled past
    // 5 s.
    fireTorchLocalTimer = fireTorchTimer;
}

bool FireTorchAbility::CanDoAction() const {
    const RobotController& hub = *playerController;
    // The gap between the two marks stops flicker: a torch that went out at 2 s must refill for
    // more than 3 s before it lights again.
    return !hub.isAiming && !fireTorchActive && !hub.customAction && !hub.isRopeActive && hub.isGrounded &&
           fireTorchInput && fireTorchLocalTimer > StartCharge && !hub.isDead;
}

void FireTorchAbility::FixedUpdateSteps() {
    // While the ability is off the charge stands still, neither drained nor refilled.
    if (!isAbilityActive) return;
    RobotController& hub = *playerController;
    fireTorchInput = hub.actualInput.fireTorchInput;
    if (CanDoAction()) StartFireTorchAction();
    if (fireTorchActive) {
        fireTorchLocalTimer -= hub.delta;
        if (fireTorchLocalTimer <= EmptyCharge) EndFireTorchTimer();
    } else {
        fireTorchLocalTimer = std::min(fireTorchLocalTimer + hub.delta, fireTorchTimer);
    }
}

void FireTorchAbility::StartFireTorchAction() {
    fireTorchActive = true;
    if (fireTorchAbilityTrigger) fireTorchAbilityTrigger->Enable();
    for (const Ref<ParticleSystem>& particles : allFireTorchParticles) {
        if (particles) particles->Play();
    }
    if (playerController->mAnimator)
        playerController->mAnimator->CrossFade(moves::FireTorch, CrossFadeSeconds);
    EventManager::DoFireFireTorchChanged(true);
}

void FireTorchAbility::EndFireTorchTimer() {
    fireTorchActive = false;
    if (fireTorchAbilityTrigger) fireTorchAbilityTrigger->Disable();
    for (const Ref<ParticleSystem>& particles : allFireTorchParticles) {
        if (particles) particles->Stop();
    }
    EventManager::DoFireFireTorchChanged(false);
}

void FireTorchAbility::OnDead() {
    // The check keeps a death without a burning torch from announcing a change.
    if (fireTorchActive) EndFireTorchTimer();
}

}  // namespace Zorvik
