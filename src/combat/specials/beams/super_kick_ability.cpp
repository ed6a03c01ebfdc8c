/*
 * Starts the kick from the polled input and moves the body by the animation's own motion while it
 * lasts. `superKickActive` is raised here and lowered by `SuperKickCallBack` when the state is
 * left, which is what permits the next kick. The same call back times the blow through
 * `HandleTriggers`.
 */
#include "combat/specials/beams/super_kick_ability.h"

#include "character/health/hitbox.h"
#include "character/hub/robot_controller.h"
#include "combat/specials/attack_button.h"
#include "core/events/event_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"

namespace Zorvik {

void SuperKickAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    superKickInp = playerController->actualInput.superKickInput;
    if (!superKickActive && CanKickInCurrentState()) SuperKickAttact();
}

// The free movement stands aside during a custom action, so the kick carries the body itself.
void SuperKickAbility::OnAnimatorMoveStep() {
    if (!isAbilityActive || !superKickActive) return;
    RobotController& hub = *playerController;
    // The check on `delta` also guards the division below.
    if (!hub.isGrounded || hub.isDead || hub.delta <= 0) return;
    // Turns the step's displacement into a speed: 0.1 over 0.02 s gives 5. The vertical speed
    // stays the body's own, so falling is not overridden.
    const Vec3 moved = hub.mAnimator->DeltaPosition() / hub.delta;
    hub.mRidibody->SetVelocity({moved.x, hub.mRidibody->Velocity().y, moved.z});
}

void SuperKickAbility::SuperKickAttact() {
    superKickActive = true;
    playerController->mAnimator->CrossFade(KickState, KickFade);
    if (isTutorial) SetAttackButtonLive(ThunderAttack_Button.Ptr(), false);
    EventManager::DoFireSuperKickStarted();
}

void SuperKickAbility::HandleTriggers(bool val) {
    if (triggerCollider) triggerCollider->EnableHitbox(val);
    if (kickLook) kickLook->SetActive(val);
    // The sound is looked up on the ability's own object; without one the blow is silent.
    const Ref<AudioSource> sound = Self().Get<AudioSource>();
    if (!sound) return;
    if (val) {
        sound->Play();
    } else {
        sound->Stop();
    }
}

bool SuperKickAbility::CanKickInCurrentState() const {
    const RobotController& hub = *playerController;
    return !hub.lazerEyeActive && !hub.customAction && !hub.isDead && hub.isGrounded && !superKickActive &&
           superKickInp;
}

}  // namespace Zorvik
