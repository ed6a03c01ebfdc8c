// On the gun layer's reload state: its exit puts the cartridges in the gun, since the clip is the reload.
#pragma once

#include "platform/animation/state_call_back.h"
#include "platform/base/ref.h"

class ShooterAbility;

class ReloadAnimatioCallBack : public StateCallBack {
public:
    // Found once under the animator.
    Ref<ShooterAbility> shooterAbility;

    void OnStateExit(Animator& animator, const StateInfo& state) override;
};
