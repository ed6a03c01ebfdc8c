/*
 * Reports the reload to the shooter ability whenever its state is left, even if the clip was cut
 * short.
 */
#include "combat/guns/reload_animatio_call_back.h"

#include "combat/guns/shooter_ability.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

void ReloadAnimatioCallBack::OnStateExit(Animator& animator, const StateInfo& /*state*/) {
    if (!shooterAbility) shooterAbility = animator.Self().GetInTree<ShooterAbility>(Search::All);
    if (shooterAbility) shooterAbility->ReloadingComplete();
}
