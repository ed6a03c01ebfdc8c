// On the rope-flight state: each flight plays the next of three flight animations in turn, when the
// animator's "canPlayAddition" allows, through the integer "ropeRandomAnimations".
//
//     .State("rope_Flying", ...).Attach<Zorvik::FlyingRopeAnimation>()
#pragma once

#include "platform/animation/state_call_back.h"

namespace Zorvik {

class FlyingRopeAnimation : public StateCallBack {
public:
    static constexpr int AnimationCount = 3;

    int index = 0;
    bool canPlayAddition = false;

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

}  // namespace Zorvik
