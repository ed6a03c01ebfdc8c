/*
 * Settles the ground state once per physics step and stores it in the hub before raising the
 * event, so a listener that reads the hub finds the new value.
 */
#include "character/movement/check_grounded.h"

#include "character/hub/robot_controller.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"

namespace Zorvik {

void CheckGrounded::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    RobotController& hub = *playerController;
    Object& root = *hub.mTransform;
    // The lift counts against the ray's length: a length of 0.3 reaches 0.2 below the root, and
    // one of 0.1 ends at the root itself.
    const Ray down{root.Position() + axis::Up * RayLift, -axis::Up};
    const auto hit =
        Physics::Raycast(down, hub.groundCheckDistance, {.mask = groundedLayerMask, .triggers = false});
    isGrounded = hit.has_value();
    if (hit) {
        hub.groundNormal = hit->normal;
        root.SetPosition(hit->point);
    } else {
        hub.groundNormal = axis::Up;
    }
    hub.isGrounded = isGrounded;
    if (onGroundedEvent.HasListeners()) onGroundedEvent.Raise(isGrounded);
}

void CheckGrounded::UpdateAnimator() { playerController->mAnimator->SetBool("isGrounded", isGrounded); }

}  // namespace Zorvik
