/*
 * Advances the index before sending it, so permitted entries send 1, 2, 0 and so on; a refused
 * entry leaves it unchanged.
 */
#include "character/rope/flying_rope_animation.h"

#include "platform/animation/animator.h"

namespace Zorvik {

void FlyingRopeAnimation::OnStateEnter(Animator& animator, const StateInfo& /*state*/) {
    canPlayAddition = animator.GetBool("canPlayAddition");
    if (!canPlayAddition) return;
    index = (index + 1) % AnimationCount;
    animator.SetInt("ropeRandomAnimations", index);
}

}  // namespace Zorvik
