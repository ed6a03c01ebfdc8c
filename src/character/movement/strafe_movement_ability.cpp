/*
 * Turns the root towards the camera's heading in the physics step, then drives the body from the
 * clips' displacement in the animator's move step. The physics step also publishes `isStrafing` to
 * the hub, which makes `FreeMovementAbility` give up both turning and moving for as long as it is
 * set.
 */
#include "character/movement/strafe_movement_ability.h"

#include "character/hub/robot_controller.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"

namespace Zorvik {

void StrafeMovementAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    RobotController& hub = *playerController;
    const InputModel& input = hub.actualInput;
    forward = input.vertical;
    strafe = input.horizontal;
    canStrafe = hub.isAiming || input.lazerAttack || hub.customAction;
    hub.isStrafing = canStrafe;

    // Flight counts here but not in `OnAnimatorMoveStep`: a flying hero is turned by this ability
    // and moved by `FlyingAbility`.
    if (hub.isDead || !(hub.isStrafing || hub.lazerEyeActive || hub.isFlying)) return;
    const Vec3 facing = Flat(input.strafeMoveDirection);
    if (Length(facing) < 1e-4f) return;
    Object& root = *hub.mTransform;
    root.SetRotation(Slerp(root.Rotation(), LookRotation(Normalized(facing)), rotateSpeed * hub.delta));
}

void StrafeMovementAbility::UpdateAnimator() {
    // While climbing, the three parameters keep the values last written.
    if (playerController->isClimbing) return;
    Animator& animator = *playerController->mAnimator;
    animator.SetFloat("forward", forward, 0.1f);
    animator.SetFloat("strafe", strafe, 0.1f);
    animator.SetBool("isStrafing", canStrafe);
}

void StrafeMovementAbility::OnAnimatorMoveStep() {
    if (!isAbilityActive) return;
    RobotController& hub = *playerController;
    // The test of `delta` comes before the division below, which a step of no time would break.
    if (hub.isDead || !(hub.isStrafing || hub.lazerEyeActive) || hub.delta <= 0) return;
    const Vec3 moved = hub.mAnimator->DeltaPosition() * strafeSpeedMultiplier / hub.delta;
    hub.mRidibody->SetVelocity({moved.x, hub.mRidibody->Velocity().y, moved.z});
}

}  // namespace Zorvik
