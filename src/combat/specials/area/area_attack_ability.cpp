/*
 * Runs one area attack from the button to its end. Each fixed step reads the attack's own input
 * and starts it when the hub's state allows; `attackActive` then blocks a second start until
 * `DisableAttack` clears it. The moment of the blow is not decided here: the animation state's
 * call-back calls `CastDamage` and later `Complete`, and checks the same flag before either.
 */
#include "combat/specials/area/area_attack_ability.h"

#include "character/health/hitable.h"
#include "character/hub/robot_controller.h"
#include "combat/specials/area/area_blast.h"
#include "combat/specials/attack_button.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/tutorial/tutorial.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"

namespace Zorvik {

void AreaAttackAbility::OnCreate() {
    // The event outlives this object, so `OnDestroy` has to remove the same pair.
    GameManager::OnDisableAbility.Add(*this, &AreaAttackAbility::DisableAttack);
}

void AreaAttackAbility::OnDestroy() {
    GameManager::OnDisableAbility.Remove(*this, &AreaAttackAbility::DisableAttack);
}

void AreaAttackAbility::InitAbility(RobotController& controller) {
    CharacterAbility::InitAbility(controller);
    // The blast compares receivers with this one to leave the hero out.
    ownHitable = Self().GetInParents<IHitable>();
}

void AreaAttackAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    // `own.input` points to a member, so this one line reads `sharkAttack` for the shark and
    // `runAttack` for the run smash.
    attackInput = playerController->actualInput.*own.input;
    if (!attackActive && CanStart()) Start();
}

bool AreaAttackAbility::CanStart() const {
    const RobotController& hub = *playerController;
    return !hub.lazerEyeActive && !hub.customAction && !hub.isDead && hub.isGrounded && !attackActive &&
           attackInput;
}

void AreaAttackAbility::Start() {
    if (attackActive) return;
    // Set before the event is raised, so a listener that calls `Start` again is turned away.
    attackActive = true;
    if (playerController && playerController->mAnimator)
        playerController->mAnimator->CrossFade(own.state, own.fade);
    if (isTutorial && own.tutorialMoment == TutorialMoment::BeforeEvent) LockTutorialButton();
    own.raiseStarted();
    if (own.effectAtStart) ReplayEffect();
    if (isTutorial && own.tutorialMoment == TutorialMoment::AfterEvent) LockTutorialButton();
}

void AreaAttackAbility::CastDamage() {
    // The counterpart of the test in `Start`: the effect plays at one of the two moments, not at
    // both.
    if (!own.effectAtStart) ReplayEffect();
    CastAreaBlast({.centre = Self().Position(),
                   .radius = own.radius,
                   .damage = own.damage,
                   .layers = layerMask,
                   .mostColliders = own.mostColliders},
                  ownHitable);
    if (isTutorial && own.tutorialMoment == TutorialMoment::AtDamage) LockTutorialButton();
}

void AreaAttackAbility::Complete() {
    // The flag is cleared first, so listeners of the completion find the attack already over.
    DisableAttack();
    OnAttackComplete.Raise();
}

void AreaAttackAbility::DisableAttack() {
    attackActive = false;
    if (attackParticle) attackParticle->Hide();
}

void AreaAttackAbility::ReplayEffect() {
    if (attackParticle) {
        attackParticle->Hide();
        attackParticle->Show();
    }
    if (aud && attackSound) aud->PlayOneShot(attackSound);
}

void AreaAttackAbility::LockTutorialButton() {
    if (Tutorial::Instance) Tutorial::Instance->HideTutorialBox();
    // The box is already hidden by now, so thunder's `Keep` still closes the lesson and spares
    // only the button.
    if (!attackButton || own.tutorialButton == TutorialButton::Keep) return;
    SetAttackButtonLive(attackButton.Ptr(), false);
    // Some steps take the button's press away altogether, not only its look.
    if (own.tutorialButton == TutorialButton::SwitchOff)
        if (const Ref<Button> button = attackButton->Get<Button>()) button->Disable();
}

}  // namespace Zorvik
