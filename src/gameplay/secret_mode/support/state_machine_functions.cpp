/*
 * Searches from the animator's object up through its parents for the `UnitAnimator` to call;
 * without one, nothing happens.
 */
#include "gameplay/secret_mode/support/state_machine_functions.h"

#include "gameplay/secret_mode/fighters/unit_animator.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace secret_mode {

void StateMachineFunctions::OnStateExit(Animator& animator, const StateInfo&) {
    if (const Ref<UnitAnimator> unit = animator.Self().GetInParents<UnitAnimator>()) unit->Ready();
}

}  // namespace secret_mode
