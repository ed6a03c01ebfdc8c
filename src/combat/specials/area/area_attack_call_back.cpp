/*
 * Times an area attack's blow by its animation state. Entry re-arms `damageDone`, then either the
 * update or the root-motion step, as `onRootMotion` chooses, feeds the normalised time to `Watch`.
 */
#include "combat/specials/area/area_attack_call_back.h"

#include "combat/specials/area/area_attack_ability.h"
#include "platform/animation/animator.h"

namespace Zorvik {

AreaAttackAbility* AreaAttackCallBack::Ability(Animator& animator) {
    // A failed search is not remembered; the next call looks again.
    if (!ability) ability = FindAbility(animator.Self());
    return ability.Ptr();
}

void AreaAttackCallBack::OnStateEnter(Animator& animator, const StateInfo& /*state*/) {
    Ability(animator);
    damageDone = false;
}

void AreaAttackCallBack::OnStateUpdate(Animator& animator, const StateInfo& state) {
    if (!onRootMotion) Watch(animator, state.normalizedTime);
}

void AreaAttackCallBack::OnStateMove(Animator& animator, const StateInfo& state) {
    if (onRootMotion) Watch(animator, state.normalizedTime);
}

void AreaAttackCallBack::OnStateExit(Animator& animator, const StateInfo& /*state*/) {
    AreaAttackAbility* attack = Ability(animator);
    if (attack && attack->attackActive) attack->Complete();
}

bool AreaAttackCallBack::InWindow(float t) const {
    // The end is always left out: for the smash 0.5 counts and 0.7 does not, while for thunder 0.2
    // itself is too early.
    return (startIncluded ? t >= startTime : t > startTime) && t < endTime;
}

void AreaAttackCallBack::Watch(Animator& animator, float t) {
    if (damageDone || !InWindow(t)) return;
    AreaAttackAbility* attack = Ability(animator);
    // A cancelled attack plays on to its end, harmless.
    if (!attack || !attack->attackActive) return;
    // Marked before the cast, so nothing the blow sets off can cast it twice.
    damageDone = true;
    attack->CastDamage();
}

}  // namespace Zorvik
