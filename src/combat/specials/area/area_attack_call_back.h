// The state call-back of an area attack: entering its state clears the done flag, the damage is cast once
// while the state's normalised time is inside the window, and leaving the state ends the attack. Both only
// while the attack runs: after a cancel the state plays on, and neither hurts nor completes. It finds
// its ability among the animator's object and children on first use, and holds on to it.
#pragma once

#include "platform/animation/state_call_back.h"
#include "platform/scene/object.h"

namespace Zorvik {

class AreaAttackAbility;

class AreaAttackCallBack : public StateCallBack {
public:
    // Normalised time.
    float startTime, endTime;
    bool damageDone = false;

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;
    void OnStateMove(Animator& animator, const StateInfo& state) override;
    void OnStateExit(Animator& animator, const StateInfo& state) override;

    bool InWindow(float t) const;

protected:
    // `startIncluded`: the window opens at its start rather than just after it. `onRootMotion`: it is
    // watched from the state's root-motion step rather than from its update.
    AreaAttackCallBack(float start, float end, bool startIncluded, bool onRootMotion)
        : startTime(start), endTime(end), startIncluded(startIncluded), onRootMotion(onRootMotion) {}

    virtual Ref<AreaAttackAbility> FindAbility(Object& animated) const = 0;

private:
    void Watch(Animator& animator, float t);
    AreaAttackAbility* Ability(Animator& animator);

    bool startIncluded, onRootMotion;
    Ref<AreaAttackAbility> ability;
};

// One for each attack's own ability class.
template <class Attack>
class AreaAttackCallBackFor : public AreaAttackCallBack {
protected:
    using AreaAttackCallBack::AreaAttackCallBack;

    Ref<AreaAttackAbility> FindAbility(Object& animated) const override {
        attack = animated.GetInTree<Attack>();
        return attack;
    }

private:
    mutable Ref<Attack> attack;
};

}  // namespace Zorvik
