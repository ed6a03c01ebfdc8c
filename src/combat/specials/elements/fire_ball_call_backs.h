// The fire-ball throw's two states: `AddFireToHands` lights both hands as the raise begins and locks the
// other attacks out; `ThowFireBalls` throws the left ball and then the right one at two moments of the throw.
//
//     builder.State(moves::FireBall, raise).Attach<AddFireToHands>();
//     builder.State(moves::FireBallThrow, throwing).Attach<ThowFireBalls>();
#pragma once

#include "platform/animation/state_call_back.h"
#include "platform/base/ref.h"

namespace Zorvik {

class FireBallAbility;
class RobotController;

class AddFireToHands : public StateCallBack {
public:
    bool rightHand = false;
    Ref<FireBallAbility> fireBallAbility;
    Ref<RobotController> playerController;

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

class ThowFireBalls : public StateCallBack {
public:
    // Of the state's normalised time.
    float normalizeLeftHandTime = 0.05f;
    float normalizeRightHandTime = 0.12f;
    bool firedLeftHand = false;
    bool fireRightHand = false;
    Ref<FireBallAbility> fireBallAbility;

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    // One ball at most in each update, so that a long frame still throws them one after the other.
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;
};

}  // namespace Zorvik
