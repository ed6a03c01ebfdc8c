// The animator state call-backs that tie close combat's animation to its damage. On the combo's states a
// `CombatAttackSequencer` steps "combatId" and a `CombatAnimCallBack` switches one limb's hit box on for the
// blow's window; on the melee swings a `MellWeaponAnimCallBack` keeps the weapon's hit box on for the whole
// state. Each finds its ability on the animator's rig the first time it runs.
//
//     callBacks.onState.emplace("Jab", [] {
//         return std::make_unique<CombatAnimCallBack>(BodyPart::LeftHand, moves::Window{.2f, .45f});
//     });
#pragma once

#include "character/hub/robot_moves.h"
#include "combat/melee/body_part.h"
#include "platform/animation/state_call_back.h"
#include "platform/base/ref.h"

namespace Zorvik {

class CombatAbility;
class MelleAbility;

// Entering the state writes the combo's step; leaving it moves on, back to the first after the last.
class CombatAttackSequencer : public StateCallBack {
public:
    int index = 0;
    // The number of steps.
    int max = 1;

    explicit CombatAttackSequencer(int max) : max(max) {}

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateExit(Animator& animator, const StateInfo& state) override;
};

// One limb's hit box, on strictly inside the window of the state's normalised time, and off when the state
// is left early.
class CombatAnimCallBack : public StateCallBack {
public:
    // Shared by every call-back: the rig has one.
    static inline Ref<CombatAbility> combat;

    BodyPart part = BodyPart::RightHand;
    float enableColliderNormalizedTime = 0;
    // The window's end.
    float disableCameraNormalizeTime = 1;
    bool enableTrigger = false;

    CombatAnimCallBack(BodyPart part, moves::Window window)
        : part(part), enableColliderNormalizedTime(window.from), disableCameraNormalizeTime(window.to) {}

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;
    void OnStateExit(Animator& animator, const StateInfo& state) override;

private:
    void Switch(bool on);
};

// The held weapon's hit box, on for the whole swing.
class MellWeaponAnimCallBack : public StateCallBack {
public:
    static inline Ref<MelleAbility> meeleAbility;

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateExit(Animator& animator, const StateInfo& state) override;
};

}  // namespace Zorvik
