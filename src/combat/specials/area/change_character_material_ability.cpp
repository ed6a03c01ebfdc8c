/*
 * Changes the hero's cloth and hurts whatever stands around during the change. A fixed step reads
 * the input and starts the animation, and from there the state's call-back leads: entry marks the
 * hub as changing, the time window sets off `PlayParticle` once, which plays the blast effects and
 * then casts the damage, and the hub is released late in the state or on its exit. The ability
 * keeps no running flag of its own; whether a change may start rests on the input and the hub's
 * flags.
 */
#include "combat/specials/area/change_character_material_ability.h"

#include "character/health/hitable.h"
#include "character/hub/robot_controller.h"
#include "combat/specials/area/area_blast.h"
#include "combat/specials/attack_button.h"
#include "core/events/event_manager.h"
#include "gameplay/tutorial/tutorial.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"

namespace Zorvik {

void ChangeCharacterMaterialAbility::InitAbility(RobotController& controller) {
    CharacterAbility::InitAbility(controller);
    aud = Self().Get<AudioSource>();
    // Taken from the hub's own object, so that the blast can leave the hero out.
    ownHitable = controller.Self().Get<IHitable>();
}

void ChangeCharacterMaterialAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    changeClothInput = playerController->actualInput.changeClothInput;
    if (CanChangeCloth()) StartChange();
}

bool ChangeCharacterMaterialAbility::CanChangeCloth() const {
    const RobotController& hub = *playerController;
    return changeClothInput && hub.isGrounded && !hub.isAiming && !hub.isDead && !hub.customAction &&
           !hub.isRopeActive;
}

void ChangeCharacterMaterialAbility::StartChange() {
    RobotController& hub = *playerController;
    // Drops, once, the speed the hero carried into the change.
    if (hub.mRidibody) hub.mRidibody->SetVelocity(Vec3(0));
    if (hub.mAnimator) hub.mAnimator->CrossFade(State, Fade);
    if (particleSystem) particleSystem->Show();
    if (aud && startEffect) aud->PlayOneShot(startEffect);
    EventManager::DoFireClothChangeStarted();
    if (isTutorial) {
        if (Tutorial::Instance) Tutorial::Instance->HideTutorialBox();
        SetAttackButtonLive(ThunderAttack_Button.Ptr(), false);
    }
}

// Hides the start effect only, when the state is left; the blast effect is left on.
void ChangeCharacterMaterialAbility::Deactive() {
    if (particleSystem) particleSystem->Hide();
}

void ChangeCharacterMaterialAbility::PlayParticle() {
    if (aud && blastEffect) aud->PlayOneShot(blastEffect);
    if (blastParticle) {
        // A blast effect still on from an earlier change has to go off first to play again.
        blastParticle->Hide();
        blastParticle->Show();
    }
    Attack();
}

void ChangeCharacterMaterialAbility::Attack() {
    // Centres the blast on the hub's transform if there is one, otherwise on the top of this
    // object's tree, so the ability may sit on a child.
    const Object& root =
        playerController && playerController->mTransform ? *playerController->mTransform : Self().Root();
    CastAreaBlast({.centre = root.Position(),
                   .radius = BlastRadius,
                   .damage = BlastDamage,
                   .layers = layerMask,
                   .mostColliders = BlastColliders},
                  ownHitable);
    // Raised right after the blow, in the middle of the animation, whereas the other area attacks
    // raise theirs when the state ends.
    OnAttackComplete.Raise();
}

void ChanngeClothAnimCallBack::OnStateEnter(Animator& animator, const StateInfo& /*state*/) {
    // Both references are kept after the first entry; one that was not found is looked for again
    // on the next.
    if (!changeCloth) changeCloth = animator.Self().GetInTree<ChangeCharacterMaterialAbility>();
    if (!kavrinController) kavrinController = animator.Self().GetInParents<RobotController>();
    if (kavrinController) kavrinController->isChangingCloth = true;
    effectCalled = false;
}

void ChanngeClothAnimCallBack::OnStateUpdate(Animator& /*animator*/, const StateInfo& state) {
    const float t = state.normalizedTime;
    // Both ends of the window are left out, and `effectCalled` holds the blast to one for each
    // entry into the state.
    if (t > minTime && t < maxTime && !effectCalled && changeCloth) {
        effectCalled = true;
        changeCloth->PlayParticle();
    }
    // Frees the hub before the state is left, while the rest of the animation still plays.
    if (t > ChangeEnd && kavrinController) kavrinController->isChangingCloth = false;
}

// A change cut short before its end would otherwise leave the hub changing cloth for good.
void ChanngeClothAnimCallBack::OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/) {
    if (kavrinController) kavrinController->isChangingCloth = false;
    if (changeCloth) changeCloth->Deactive();
}

}  // namespace Zorvik
