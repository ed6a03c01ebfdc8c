// On the super kick's state: switches the kick's hit box on between two moments of the state and off after
// the second, and ends the kick when the state is left.
//
//     callBacks.onState.emplace(moves::SuperKick, [] {
//         return std::make_unique<Zorvik::SuperKickCallBack>(.3f, .55f);
//     });
#pragma once

#include "platform/animation/state_call_back.h"
#include "platform/base/ref.h"

namespace Zorvik {

class SuperKickAbility;

class SuperKickCallBack : public StateCallBack {
public:
    SuperKickCallBack(float from, float to)
        : enableColliderNormalizedTime(from), disableCameraNormalizeTime(to) {}

    // Found once among the animator's object and its children.
    Ref<SuperKickAbility> superKick;
    float enableColliderNormalizedTime;
    // The end of the blow.
    float disableCameraNormalizeTime;
    // Whether the hit box is on.
    bool enableTrigger = false;

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;
    void OnStateExit(Animator& animator, const StateInfo& state) override;

private:
    Ref<SuperKickAbility> Kick(Animator& animator);
};

}  // namespace Zorvik
