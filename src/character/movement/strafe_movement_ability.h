// Facing the camera's way: while aiming, using the laser eye or playing a custom action the hero strafes,
// turning with the camera and moving by the strafe clips' root motion ("forward", "strafe", "isStrafing").
// It also turns a flying hero with the camera.
#pragma once

#include "character/hub/character_ability.h"

namespace Zorvik {

class StrafeMovementAbility : public CharacterAbility {
public:
    float strafeSpeedMultiplier = 1;
    float rotateSpeed = 8;
    // The stick's vertical and horizontal axes of the last physics step.
    float forward = 0;
    float strafe = 0;
    bool canStrafe = false;

    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnAnimatorMoveStep() override;
    void OnDead() override {}
};

}  // namespace Zorvik
