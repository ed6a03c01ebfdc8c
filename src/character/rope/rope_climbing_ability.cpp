#include "character/rope/rope_climbing_ability.h"

#include <cmath>

#include "character/hub/robot_controller.h"
#include "character/rope/climbing_sensors.h"
#include "character/rope/rope.h"
#include "core/events/event_manager.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace Zorvik {

namespace {
// A press from a wall pushes off this many times harder than a jump does.
constexpr float ReshootPushFactor = 5;
constexpr float ClimbAnimationDamp = 0.1f;
// The climbing clips travel slowly; the body moves this many times their pace.
constexpr float ClimbRootMotionFactor = 3.5f;
// Seconds that the hero holds still on the wall after each press before it can climb.
constexpr float ClimbSettleSeconds = 1;
}  // namespace

Object& RopeClimbingAbility::Rig() const { return *playerController->mTransform; }
Rigidbody& RopeClimbingAbility::Body() const { return *playerController->mRidibody; }
Object& RopeClimbingAbility::AnchorObject() const { return target.collider->Owner(); }

void RopeClimbingAbility::FixedUpdateSteps() {
    if (returned) LetGoAfterAbsence();
    if (!isAbilityActive) return;
    const InputModel& input = playerController->actualInput;
    ropeInput = input.ropeInput;
    jumpInput = input.jumpInput;
    horizontal = input.horizontal;
    vertical = input.vertical;
    sprintInput = input.sprintInput;
    climbingSensor->CheckWall(hasWall, climbToTop);

    if (isClimbing && !climbToTop) ClimbStep();
    if (isClimbing && climbToTop && climbingDelay <= 0) ClimbOverTop();

    if (ropeIsActive) {
        switch (ropeState) {
            case RopeShootState::FlyStarting: FlyStartStep(); break;
            case RopeShootState::DragStarting: DragStep(); break;
            case RopeShootState::Flying: FlyingStep(); break;
            case RopeShootState::Default: ShootRope(); break;
        }
    }

    playerController->isClimbing = isClimbing;
    playerController->isRopeActive = ropeIsActive;
    if (ropeInput) RopeButtonClick();
}

// Whatever the rig held when it was switched off, a rope or a wall, is far away now: it lets go, falls
// and has its weapons back, rather than fly or spring back to where it was.
void RopeClimbingAbility::LetGoAfterAbsence() {
    returned = false;
    if (!ropeIsActive && !isClimbing) return;
    if (ropeIsActive) playerController->mAnimator->SetTrigger("ropeFlyCancel");
    EndRope();
    isClimbing = false;
    actualRope->Disable();
    Body().SetGravity(true);
    playerController->isClimbing = playerController->isRopeActive = false;
    ShowHideWeapon(true);
}

void RopeClimbingAbility::RopeButtonClick() {
    if (playerController->isDead) return;
    if (playerController->isClimbing) {
        shootDelay += extraDelayForReshoot;
        // Gravity stays off: the next shot flies from the air.
        PushOffWall(ropeStartForce * ReshootPushFactor, true);
    } else {
        shootDelay = 0;
    }
    climbingDelay = ClimbSettleSeconds;
    ropeIsActive = true;
    ropeState = RopeShootState::Default;
}

void RopeClimbingAbility::ShowHideWeapon(bool val) { EventManager::DoFireShowHideWeapon(val); }

bool RopeClimbingAbility::IsClimbAngle(Vec3 normal) const {
    return std::abs(Dot(normal, axis::Up)) < climbDotParameter;
}

Vec3 RopeClimbingAbility::targetDirection() const { return Normalized(target.point - Rig().Position()); }

void RopeClimbingAbility::LookAtTargetPoint() {
    const Vec3 flat = Flat(targetDirection());
    if (flat != Vec3(0)) Rig().SetRotation(LookRotation(flat));
}

void RopeClimbingAbility::UpdateAnimator() {
    if (!isAbilityActive) return;
    Animator& animator = *playerController->mAnimator;
    animator.SetBool("isClimbing", isClimbing);
    if (!isClimbing) return;
    animator.SetFloat("forward", vertical, ClimbAnimationDamp);
    animator.SetFloat("strafe", horizontal, ClimbAnimationDamp);
}

void RopeClimbingAbility::OnAnimatorMoveStep() {
    if (!isAbilityActive || !isClimbing) return;
    climbingDelay -= playerController->delta;
    if (climbingDelay >= 0 || playerController->delta <= 0) return;
    Body().SetVelocity(playerController->mAnimator->DeltaPosition() * ClimbRootMotionFactor /
                       playerController->delta);
}

void RopeClimbingAbility::OnCollisonEnterSteps(const Collision& collision) {
    if (ropeIsActive && ropeState == RopeShootState::Flying &&
        !collision.other.Self().HasTag(tags::Buildings)) {
        CancelFlying();
    }
}

void RopeClimbingAbility::OnDead() {
    if (ropeIsActive) {
        ropeState = RopeShootState::Default;
        ropeIsActive = false;
        playerController->mAnimator->SetTrigger("ropeFlyCancel");
    } else if (isClimbing) {
        LetGoOfWall();
    }
}

}  // namespace Zorvik
