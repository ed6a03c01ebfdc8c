/*
 * These call-backs steer the hub's `customAction` from the animator's states: one raises it for
 * the length of an action, the other lowers it where a state means that no action is left. Both
 * reach the hub through `HubOf` and do nothing without one.
 */
#include "character/hub/state_call_backs.h"

#include "character/hub/robot_controller.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace Zorvik {

Ref<RobotController> HubOf(Animator& animator, Ref<RobotController>& kept) {
    // A failed lookup leaves `kept` empty, so it is tried again at the next call.
    if (!kept) kept = animator.Get<RobotController>();
    return kept;
}

void CustomActionCallBack::OnStateEnter(Animator& animator, const StateInfo&) {
    if (const Ref<RobotController> hub = HubOf(animator, playerController)) hub->customAction = true;
}

void CustomActionCallBack::OnStateUpdate(Animator& animator, const StateInfo& state) {
    // At exactly 0.9 the lock still holds; at 0.95 it is cleared, while the clip's end is still
    // playing.
    if (state.normalizedTime <= EndsAt) return;
    if (const Ref<RobotController> hub = HubOf(animator, playerController)) hub->customAction = false;
}

void CustomActionCallBack::OnStateExit(Animator& animator, const StateInfo&) {
    // Covers a state left before 0.9, say at 0.4, where the update never got to clear the lock.
    if (const Ref<RobotController> hub = HubOf(animator, playerController)) hub->customAction = false;
}

void CancelCustomAction::OnStateEnter(Animator& animator, const StateInfo&) {
    const Ref<RobotController> hub = HubOf(animator, kavrinController);
    // While the laser eye is on, the lock is left as it is.
    if (hub && !hub->lazerEyeActive) hub->customAction = false;
}

}  // namespace Zorvik
