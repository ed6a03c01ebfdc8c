// On a leap's state of a beast's animator: the motor's input stands as it was from the push until the
// landing, so that the leap holds its course whatever the stick does.
#pragma once

#include "platform/animation/state_call_back.h"

class LeapHoldsInput : public StateCallBack {
public:
    void OnStateEnter(Animator& animator, const StateInfo&) override;
    // The landing's event releases it; a leap cut short does too.
    void OnStateExit(Animator& animator, const StateInfo&) override;
};
