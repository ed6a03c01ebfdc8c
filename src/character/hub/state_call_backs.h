// Rules that live on states of the hero's animator controllers. The attacks and the cloth change carry
// `CustomActionCallBack`, which locks the other abilities out while the animation plays:
//
//     builder.State("Punch", Punch()).EnteredBy("punch").Attach<Zorvik::CustomActionCallBack>().To("Move");
//
// Each finds the hub on the animator's object the first time it runs, and keeps it.
#pragma once

#include "platform/animation/state_call_back.h"
#include "platform/base/ref.h"

namespace Zorvik {

class RobotController;

// The hub on the animator's object, looked up once into `kept`. Empty when the rig has none.
Ref<RobotController> HubOf(Animator& animator, Ref<RobotController>& kept);

// Sets the hub's `customAction` on entering, and clears it past 0.9 of the state or on leaving it.
class CustomActionCallBack : public StateCallBack {
public:
    static constexpr float EndsAt = 0.9f;

    Ref<RobotController> playerController;

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;
    void OnStateExit(Animator& animator, const StateInfo& state) override;
};

// Clears the hub's `customAction` on entering, unless the laser eye is on.
class CancelCustomAction : public StateCallBack {
public:
    Ref<RobotController> kavrinController;

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

// Marks the combat states; it does nothing.
class DoingCombat : public StateCallBack {};

}  // namespace Zorvik
