// The base of every hero ability. The hub calls each step of every ability in its list, every tick; an
// ability decides from the hub's shared flags whether it may act, so abilities never call each other.
//
//     class JumpAbility : public CharacterAbility {
//         void FixedUpdateSteps() override;
//         void UpdateAnimator() override;
//         void OnDead() override {}
//     };
#pragma once

#include "platform/base/ref.h"
#include "platform/scene/component.h"

class Collider;
struct Collision;

namespace Zorvik {

class RobotController;

class CharacterAbility : public Component {
public:
    // Set by content and never changed by code; each ability tests it itself at the top of its steps.
    bool isAbilityActive = true;
    Ref<RobotController> playerController;

    // Once, when the hub has started. Overrides call this base first.
    virtual void InitAbility(RobotController& controller);
    // Each frame.
    virtual void UpdateSteps() {}
    // Each physics step, after the hub copied the input.
    virtual void FixedUpdateSteps() {}
    // Never dispatched.
    virtual void LateUpdateStep() {}
    // Each physics step, after every ability's `FixedUpdateSteps`.
    virtual void UpdateAnimator() {}
    // When the animator hands over the root motion of its step.
    virtual void OnAnimatorMoveStep() {}
    virtual void OnAnimationIKUpdateStep() {}
    virtual void OnCollisonEnterSteps(const Collision&) {}
    // These are never dispatched.
    virtual void OnCollisionStayStep(const Collision&) {}
    virtual void OnCollisionExitStep(const Collision&) {}
    virtual void OnTriggerEnterStep(Collider&) {}
    virtual void OnTriggerStayStep(Collider&) {}
    virtual void OnTriggerExitStep(Collider&) {}
    // The rig died; every ability has an answer, even if it is to do nothing.
    virtual void OnDead() = 0;
};

// An ability with no behaviour, kept where content lists one.
class WebThrowAbility : public CharacterAbility {
public:
    void OnDead() override {}
};

}  // namespace Zorvik
