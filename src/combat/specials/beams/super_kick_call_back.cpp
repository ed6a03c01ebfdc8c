/*
 * Turns the progress of the kick's state into calls on the `SuperKickAbility`. `enableTrigger`
 * remembers what was last asked for, so `HandleTriggers` runs once at each edge of the window and
 * not every frame.
 */
#include "combat/specials/beams/super_kick_call_back.h"

#include "combat/specials/beams/super_kick_ability.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace Zorvik {

Ref<SuperKickAbility> SuperKickCallBack::Kick(Animator& animator) {
    if (!superKick) superKick = animator.Self().GetInTree<SuperKickAbility>(Search::All);
    return superKick;
}

void SuperKickCallBack::OnStateEnter(Animator&, const StateInfo&) { enableTrigger = false; }

void SuperKickCallBack::OnStateUpdate(Animator& animator, const StateInfo& state) {
    const float t = state.normalizedTime;
    const Ref<SuperKickAbility> kick = Kick(animator);
    if (!kick) return;
    // With a window of .3 to .55, an update at .31 switches the hit box on and one at .56 switches
    // it off.
    if (t > enableColliderNormalizedTime && t < disableCameraNormalizeTime && !enableTrigger) {
        kick->HandleTriggers(true);
        enableTrigger = true;
    } else if (t > disableCameraNormalizeTime && enableTrigger) {
        kick->HandleTriggers(false);
        enableTrigger = false;
    }
}

void SuperKickCallBack::OnStateExit(Animator& animator, const StateInfo&) {
    enableTrigger = false;
    const Ref<SuperKickAbility> kick = Kick(animator);
    if (!kick) return;
    kick->superKickActive = false;
    // Covers a kick cut short inside its window, before the update could switch the hit box off.
    kick->HandleTriggers(false);
}

}  // namespace Zorvik
