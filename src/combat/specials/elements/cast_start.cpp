/*
 * Holds the shared start condition and the shared opening of the casts. The caller must test the
 * condition itself, since `StartCastAnimation` does not.
 */
#include "combat/specials/elements/cast_start.h"

#include <algorithm>

#include "character/hub/robot_controller.h"
#include "platform/animation/animator.h"
#include "platform/math/rotation.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace Zorvik {

namespace {

constexpr float CrossFadeSeconds = .02f;
// Times the frame's seconds: the turn is all but whole in one step.
constexpr float TurnRate = 50;

}  // namespace

bool MayCastGroundedOrFlying(const RobotController& hub) {
    return (hub.isGrounded || hub.isFlying) && !hub.customAction && !hub.isAiming && !hub.isDead &&
           !hub.isRopeActive;
}

void StartCastAnimation(RobotController& hub, const char* state) {
    if (hub.mRidibody) hub.mRidibody->SetVelocity(Vec3(0));
    if (hub.mAnimator) hub.mAnimator->CrossFade(state, CrossFadeSeconds);
    if (hub.isFlying || !hub.mTransform) return;
    Object& body = *hub.mTransform;
    Vec3 heading = hub.actualInput.strafeMoveDirection;
    heading.y = 0;
    // A heading this short gives no usable direction, so the hero keeps its facing.
    if (Length(heading) < 1e-4f) heading = body.Forward();
    // Capped so that a long frame does not overshoot: 0.05 s would give 2.5 and becomes 1, while
    // 0.01 s gives .5.
    body.SetRotation(Slerp(body.Rotation(), LookRotation(heading), std::min(1.f, hub.delta * TurnRate)));
}

}  // namespace Zorvik
