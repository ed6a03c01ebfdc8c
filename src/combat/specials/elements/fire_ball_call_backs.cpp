/*
 * Ties the throw's animation to FireBallAbility: entering the first state lights the hands and
 * marks the hub busy, and the second state watches its own time to release each ball.
 */
#include "combat/specials/elements/fire_ball_call_backs.h"

#include "character/hub/robot_controller.h"
#include "character/hub/state_call_backs.h"
#include "combat/specials/elements/fire_ball_ability.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace Zorvik {

namespace {

// The result is stored in the caller's field, so the tree is searched again only while nothing has
// been found.
Ref<FireBallAbility> FindAbility(Animator& animator, Ref<FireBallAbility>& kept) {
    if (!kept) kept = animator.Self().GetInTree<FireBallAbility>(Search::All);
    return kept;
}

}  // namespace

void AddFireToHands::OnStateEnter(Animator& animator, const StateInfo&) {
    if (const Ref<FireBallAbility> ability = FindAbility(animator, fireBallAbility))
        ability->ShowEffect(true);
    if (const Ref<RobotController> hub = HubOf(animator, playerController)) hub->customAction = true;
}

void ThowFireBalls::OnStateEnter(Animator&, const StateInfo&) {
    // The flags outlast the state, so without this reset a second throw would release no balls.
    firedLeftHand = false;
    fireRightHand = false;
}

void ThowFireBalls::OnStateUpdate(Animator& animator, const StateInfo& state) {
    const Ref<FireBallAbility> ability = FindAbility(animator, fireBallAbility);
    if (!ability) return;
    const float t = state.normalizedTime;
    // If the time jumps from 0.03 to 0.20, this update throws the left ball, and the next finds
    // firedLeftHand set and throws the right.
    if (t >= normalizeLeftHandTime && !firedLeftHand) {
        firedLeftHand = true;
        ability->ThrowFireBall(false);
    } else if (t >= normalizeRightHandTime && !fireRightHand) {
        fireRightHand = true;
        ability->ThrowFireBall(true);
    }
}

}  // namespace Zorvik
