/*
 * Keeps one flag, `isFlying`, which the button toggles in the physics step and which the
 * end-flying event or death clears. A change of the flag goes on to gravity, the heads-up buttons
 * and the event bus, and the physics step ends by copying it to the hub. In flight the velocity is
 * set anew from the input, so the hero stops when the stick is let go instead of drifting.
 */
#include "character/movement/flying_ability.h"

#include "character/hub/robot_controller.h"
#include "core/events/event_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"

namespace Zorvik {

void FlyingAbility::InitAbility(RobotController& controller) {
    CharacterAbility::InitAbility(controller);
    EventManager::endFlyingEvent.Add(*this, &FlyingAbility::HardEndFlying);
}

void FlyingAbility::OnDestroy() { EventManager::endFlyingEvent.Remove(*this, &FlyingAbility::HardEndFlying); }

void FlyingAbility::AttiveDeactiveButton(bool flying) {
    for (const Ref<Object>& button : buttonToTurnOn) {
        if (button) button->SetActive(flying);
    }
    for (const Ref<Object>& button : buttonToTurnOff) {
        if (button) button->SetActive(!flying);
    }
    if (playerController && playerController->mRidibody) playerController->mRidibody->SetGravity(!flying);
}

void FlyingAbility::HardEndFlying() {
    // The hub's own `isFlying` is not touched here; it follows at the next physics step in which
    // the ability is active.
    isFlying = false;
    AttiveDeactiveButton(false);
    EventManager::DoFireOnFlyUpdated(false);
}

bool FlyingAbility::MayTakeOff() const {
    const RobotController& hub = *playerController;
    return hub.isGrounded && !hub.customAction && !hub.isGliding && !hub.isRopeActive && !hub.isClimbing &&
           !hub.isDead;
}

void FlyingAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    RobotController& hub = *playerController;
    flyInput = hub.actualInput.flyingInput;
    up = hub.actualInput.upDown;
    // The take-off conditions guard the start alone: a press in flight ends it whatever else the
    // hub is doing.
    if (flyInput && (isFlying || MayTakeOff())) {
        isFlying = !isFlying;
        EventManager::DoFireOnFlyUpdated(isFlying);
        AttiveDeactiveButton(isFlying);
    }
    if (isFlying && !hub.customAction) {
        Vec3 velocity = flyingMovementSpeed * hub.actualInput.freeMoveDirection;
        // Added to whatever height the stick's direction already brings: with `upDownSpeed` 4 and
        // `up` at -0.5, the vertical speed drops by 2.
        velocity.y += up * upDownSpeed;
        hub.mRidibody->SetVelocity(velocity);
    }
    hub.isFlying = isFlying;
}

void FlyingAbility::UpdateAnimator() {
    if (!isAbilityActive) return;
    playerController->mAnimator->SetBool("isFlying", isFlying);
}

void FlyingAbility::OnDead() {
    if (isFlying) HardEndFlying();
}

}  // namespace Zorvik
