/*
 * Sets JumpBool on entering an animator state and clears it on leaving, so BullController stops
 * reading the stick in between; an animator without a motor on its object is ignored.
 */
#include "character/animals/leap_holds_input.h"

#include "character/animals/anim_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

void LeapHoldsInput::OnStateEnter(Animator& animator, const StateInfo&) {
    if (const Ref<AnimBehaviour> motor = animator.Self().Get<AnimBehaviour>()) motor->JumpBool = true;
}

void LeapHoldsInput::OnStateExit(Animator& animator, const StateInfo&) {
    if (const Ref<AnimBehaviour> motor = animator.Self().Get<AnimBehaviour>()) motor->JumpBool = false;
}
