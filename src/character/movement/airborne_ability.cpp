#include "character/movement/airborne_ability.h"

#include "character/hub/robot_controller.h"
#include "character/hub/state_call_backs.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace Zorvik {

namespace {

constexpr float RayLift = 0.1f;
constexpr float GlideShareOfPull = 0.25f;

}  // namespace

void AirborneAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    RobotController& hub = *playerController;
    if (hub.isGrounded || hub.isClimbing || hub.isRopeActive || hub.isFlying) return SetGliding(false);

    Rigidbody& body = *hub.mRidibody;
    const float fall = body.Velocity().y;
    if (fall < -fallToGlideSpeed && HasRoomToGlide()) SetGliding(true);
    const Vec3 extraPull = Physics::Gravity * (m_GravityMultiplier - 1);
    body.AddForce(isGliding ? extraPull * GlideShareOfPull : extraPull);
    // Only a body that truly rises gets the short ray: one at rest on something, at no speed at all, must
    // feel it again, or it would hang there for good, neither standing nor falling.
    hub.groundCheckDistance = fall > 0 ? RisingGroundCheckDistance : hub.m_OrigGroundCheckDistance;
}

bool AirborneAbility::HasRoomToGlide() const {
    if (isGliding) return true;
    const Ray down{Position() + axis::Up * RayLift, -axis::Up};
    for (const RaycastHit& hit :
         Physics::RaycastAll(down, minHeightForGlide, {.mask = groundCheckLayerMask})) {
        if (hit.collider && !hit.collider->IsTrigger()) return false;
    }
    return true;
}

void AirborneAbility::SetGliding(bool gliding) {
    isGliding = gliding;
    playerController->isGliding = gliding;
    if (particles) particles->SetActive(gliding);
}

void AirborneAbility::UpdateAnimator() {
    if (!isAbilityActive) return;
    playerController->mAnimator->SetBool("isGliding", isGliding);
}

void GlidingCompleted::OnStateEnter(Animator& animator, const StateInfo&) {
    if (const Ref<RobotController> hub = HubOf(animator, kavrinController)) hub->PlayParticle();
}

}  // namespace Zorvik
