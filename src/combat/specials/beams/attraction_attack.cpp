/*
 * Polls the attraction input each physics step and, when the hub's state allows it, runs the
 * attack in two parts. The first stops the body, plays the state and turns a grounded hero; the
 * second locks the button and shows the attack collider. A delayed call then undoes the second
 * part.
 */
#include "combat/specials/beams/attraction_attack.h"

#include "character/hub/robot_controller.h"
#include "combat/specials/attack_button.h"
#include "core/events/event_manager.h"
#include "gameplay/tutorial/tutorial.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/image.h"

using Zorvik::RobotController;

void AttractionAttack::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    AttractionAttackLocalBool = playerController->actualInput.Attraction_AttackBool;
    if (!AttractionAttackLocalBool || !CanAttractionEffectStart()) return;
    StartAttractionEffect();
    StartAttractionAttackMethod();
}

bool AttractionAttack::CanAttractionEffectStart() const {
    const RobotController& hub = *playerController;
    return (hub.isGrounded || hub.isFlying) && !hub.customAction && !hub.isAiming && !hub.isDead &&
           !hub.isRopeActive;
}

void AttractionAttack::StartAttractionEffect() {
    RobotController& hub = *playerController;
    isAttractionAttackActive = true;
    hub.mRidibody->SetVelocity(Vec3(0));
    hub.mAnimator->CrossFade(AttrectionState, AttrectionFade);
    if (!hub.isFlying) {
        Object& body = *hub.mTransform;
        Vec3 facing = hub.actualInput.strafeMoveDirection;
        facing.y = 0;
        // With no direction given there is nothing to turn to, so the hero keeps its own facing.
        if (facing == Vec3(0)) facing = body.Forward();
        // The factor is frame time times rate: 0.02 s gives 0.02 * 50 = 1, the whole turn at once,
        // and 0.01 s gives half of it.
        body.SetRotation(Slerp(body.Rotation(), LookRotation(facing), hub.delta * TurnRate));
    }
    Zorvik::EventManager::DoRunAttrectionEffectStarted();
}

void AttractionAttack::StartAttractionAttackMethod() {
    if (IsTutorial_scen) {
        if (Tutorial::Instance) Tutorial::Instance->HideTutorialBox();
        AttractionAttacksEvent.Raise();
        if (AttrectionEffect) AttrectionEffect->Self().Hide();
    }
    ButtonTakesTouches(false);
    if (AttackCollider) AttackCollider->Show();
    // A second press while it is on keeps it on for the whole time from that press.
    CancelCall(&AttractionAttack::ResetAttackStates);
    CallAfter(ResetInvokeTime, &AttractionAttack::ResetAttackStates);
}

void AttractionAttack::ResetAttackStates() {
    // Hiding the collider lets the next `Show` enable its `CanTrigger` anew, which arms it for one
    // more target.
    if (AttackCollider) AttackCollider->Hide();
    ButtonTakesTouches(true);
}

// The button's image stands for the button: while the attack is on, pressing it does nothing.
void AttractionAttack::ButtonTakesTouches(bool takes) const {
    Zorvik::SetAttackButtonLive(AttrectionEffect, takes);
}
