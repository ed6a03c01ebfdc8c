// Walking and running on the ground. Each physics step it turns the hero towards the stick's direction and
// sets the animator's speed value, "moveAmount" (0 at rest, 1 at a full push, up to 2.5 sprinting); the
// clips' root motion then becomes the body's velocity. With the remote switch `Stamina` on and a
// `StaminaHandler` in the scene, sprinting spends stamina, and a hero who runs out is tired for a while.
#pragma once

#include "character/hub/character_ability.h"

namespace Zorvik {

class FreeMovementAbility : public CharacterAbility {
public:
    // Stamina spent and regained each physics step, and the levels that matter.
    static constexpr float StaminaDrain = 0.005f;
    static constexpr float StaminaRefill = 0.0005f;
    static constexpr float TiredBelow = 0.1f;
    static constexpr float RestedAbove = 0.5f;
    static constexpr float BlinksBelow = 0.326f;
    // The turn factor while sprinting, in place of `rotateSpeed`.
    static constexpr float SprintRotateSpeed = 15;

    float freeMoveMultiplier = 1;
    float sprintAddition = 1.5f;
    float rotateSpeed = 8;
    float moveAmount = 0;
    // Multiplies the pace while the tornado form is on, in place of `freeMoveMultiplier`.
    float tornadoMovement = 1;
    // Shown while sprinting.
    Ref<Object> sprintParticles;
    float Stamina = 1;
    bool tired = false;

    // Rested and full of stamina.
    void FullHealth();

    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnAnimatorMoveStep() override;
    void OnDead() override {}

private:
    void SpendStamina(bool sprinting);
    void TurnTowardsStick();
};

}  // namespace Zorvik
