/*
 * Carries the animator's state changes over to close combat: entering, playing and leaving a state
 * become a combo step or a hit box switched on or off. The hit-box call-backs go through `Find`
 * before they use their ability, and switch nothing when the rig has none.
 */
#include "combat/melee/combat_state_call_backs.h"

#include "combat/melee/combat_ability.h"
#include "combat/melee/melle_ability.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace Zorvik {

namespace {

// The ability on the animator's rig, found once and kept while it lives.
template <class Ability>
Ref<Ability> Find(Animator& animator, Ref<Ability>& kept) {
    if (!kept) kept = animator.Self().GetInTree<Ability>(Search::All);
    return kept;
}

}  // namespace

void CombatAttackSequencer::OnStateEnter(Animator& animator, const StateInfo&) {
    animator.SetInt(moves::CombatId, index);
}

void CombatAttackSequencer::OnStateExit(Animator&, const StateInfo&) {
    // With a `max` of 3 the steps run 0, 1, 2, 0; a `max` of 0 stays at 0 and avoids dividing by
    // zero.
    index = max > 0 ? (index + 1) % max : 0;
}

void CombatAnimCallBack::OnStateEnter(Animator& animator, const StateInfo&) {
    Find(animator, combat);
    enableTrigger = false;
}

void CombatAnimCallBack::OnStateUpdate(Animator& animator, const StateInfo& state) {
    if (!Find(animator, combat)) return;
    const float t = state.normalizedTime;
    // With a window of 0.2 to 0.45, a time of 0.3 switches on and 0.5 off; `enableTrigger` keeps
    // the updates in between from switching again.
    if (t > enableColliderNormalizedTime && t < disableCameraNormalizeTime && !enableTrigger)
        Switch(true);
    else if (t > disableCameraNormalizeTime && enableTrigger)
        Switch(false);
}

void CombatAnimCallBack::OnStateExit(Animator& animator, const StateInfo&) {
    if (Find(animator, combat)) Switch(false);
}

void CombatAnimCallBack::Switch(bool on) {
    enableTrigger = on;
    combat->EnableDiableHitbox(on, part);
}

void MellWeaponAnimCallBack::OnStateEnter(Animator& animator, const StateInfo&) {
    if (Find(animator, meeleAbility)) meeleAbility->EnableDisableTrigger(true);
}

void MellWeaponAnimCallBack::OnStateExit(Animator& animator, const StateInfo&) {
    if (Find(animator, meeleAbility)) meeleAbility->EnableDisableTrigger(false);
}

}  // namespace Zorvik
