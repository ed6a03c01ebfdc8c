// Attached to a state of a fighter's controller: when the animator leaves the state, the fighter is told
// "Ready", so a move that plays out to its end hands back control.
#pragma once

#include "platform/animation/state_call_back.h"

namespace secret_mode {

class StateMachineFunctions : public StateCallBack {
public:
    void OnStateExit(Animator& animator, const StateInfo& state) override;
};

}  // namespace secret_mode
