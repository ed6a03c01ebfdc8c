// The jump: a press of "Jump" on the ground throws the hero up at `jumpPower` and shortens the ground ray so
// that the take-off is not mistaken for standing. It writes "jump" (the vertical speed) and, on the ground,
// "jumpLeg" (which leg leads in the run, for the take-off clip).
#pragma once

#include "character/hub/character_ability.h"

namespace Zorvik {

class JumpAbility : public CharacterAbility {
public:
    // The ground ray's length right after a take-off.
    static constexpr float TakeOffGroundCheckDistance = 0.1f;

    // Metres a second upwards.
    float jumpPower = 6;
    float m_RunCycleLegOffset = 0.2f;
    float moveAmount = 0;

    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override {}
};

}  // namespace Zorvik
