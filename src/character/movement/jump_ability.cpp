/*
 * Launches the body in the physics step and leaves the rise and fall to physics, while the
 * animator step reports the vertical speed.
 */
#include "character/movement/jump_ability.h"

#include "character/hub/robot_controller.h"
#include "core/events/event_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"

namespace Zorvik {

void JumpAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    RobotController& hub = *playerController;
    const InputModel& input = hub.actualInput;
    moveAmount = Clamp01(std::abs(input.horizontal) + std::abs(input.vertical));
    if (!input.jumpInput || !hub.isGrounded || hub.isClimbing || hub.isRopeActive || hub.customAction ||
        hub.isDead) {
        return;
    }
    Vec3 velocity = hub.mRidibody->Velocity();
    // Replaces the vertical speed instead of adding to it, so the take-off speed does not depend
    // on the slope or bump just crossed.
    velocity.y = jumpPower;
    hub.mRidibody->SetVelocity(velocity);
    // Cleared at once, so that code running before the next ground check already sees the hero in
    // the air and a second press cannot jump again.
    hub.isGrounded = false;
    hub.groundCheckDistance = TakeOffGroundCheckDistance;
    EventManager::DoFireOnJumpStarted();
}

void JumpAbility::UpdateAnimator() {
    if (!isAbilityActive) return;
    RobotController& hub = *playerController;
    Animator& animator = *hub.mAnimator;
    animator.SetFloat("jump", hub.mRidibody->Velocity().y);
    if (!hub.isGrounded) return;
    // The first half of the run cycle gives a positive leg, the second a negative one: a time of
    // 3.4 plus 0.2 wraps to 0.6, hence -`moveAmount`.
    const float cycle = Repeat(animator.CurrentState().normalizedTime + m_RunCycleLegOffset, 1);
    animator.SetFloat("jumpLeg", (cycle < 0.5f ? 1.f : -1.f) * moveAmount);
}

}  // namespace Zorvik
