/*
 * Works in two stages: the physics step turns the root and works out `moveAmount`, the animator
 * plays a clip to match, and the animator's move step turns that clip's displacement into the
 * body's velocity. Sprinting is nothing but a larger `moveAmount`, so refusing the addition is all
 * it takes to hold a tired hero to a walk. Stamina is counted in physics steps, not seconds.
 */
#include "character/movement/free_movement_ability.h"

#include "character/hub/robot_controller.h"
#include "character/movement/stamina_handler.h"
#include "core/settings/keys.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/settings.h"

namespace Zorvik {

void FreeMovementAbility::FullHealth() {
    tired = false;
    Stamina = 1;
}

void FreeMovementAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    const InputModel& input = playerController->actualInput;
    moveAmount = input.MoveAmount();
    if (StaminaHandler::IsOn()) {
        SpendStamina(input.sprintInput);
    } else if (input.sprintInput) {
        moveAmount += sprintAddition;
    }
    TurnTowardsStick();
}

// A full bar lasts about 180 sprinting steps (0.9 / 0.005) before it falls below 0.1. From there
// it takes about 800 steps (0.4 / 0.0005) to climb past 0.5, and `tired` refuses the sprint all
// that time; with a single threshold the hero would flicker between running and walking.
void FreeMovementAbility::SpendStamina(bool sprinting) {
    StaminaHandler& handler = *StaminaHandler::Instance;
    handler.SetBlinking(Stamina < BlinksBelow);
    if (sprinting && Stamina > TiredBelow && !tired) {
        Stamina -= StaminaDrain;
        handler.UpdateStaminaUI(Stamina);
        if (Stamina < TiredBelow) {
            // The settings remember which hint has been given: the first exhaustion opens the
            // panel, the second shows the thumb, and later ones show neither.
            if (Settings::GetInt(keys::StaminaPanel) == 0) {
                Settings::SetInt(keys::StaminaPanel, 1);
                handler.PanelOn();
            } else if (Settings::GetInt(keys::StaminaPanelSecond) == 0) {
                Settings::SetInt(keys::StaminaPanelSecond, 1);
                if (handler.StaminaBarThumb) handler.StaminaBarThumb->Show();
            }
        }
        moveAmount += sprintAddition;
    } else if (Stamina < 1) {
        if (Stamina < TiredBelow) {
            playerController->mAnimator->SetTrigger("Tired");
            tired = true;
            if (Settings::GetInt(keys::StaminaPanel) == 0) handler.PanelOn();
        }
        if (Stamina > RestedAbove) tired = false;
        Stamina = std::min(Stamina + StaminaRefill, 1.f);
        handler.UpdateStaminaUI(Stamina);
    }
}

void FreeMovementAbility::TurnTowardsStick() {
    const RobotController& hub = *playerController;
    // While strafing, using the laser eye or flying, `StrafeMovementAbility` turns this same root,
    // and two turns in one step would pull against each other.
    if (hub.lazerEyeActive || hub.isStrafing || hub.isClimbing || hub.isRopeActive || hub.customAction ||
        hub.isFlying || hub.isDead) {
        return;
    }
    Object& root = *hub.mTransform;
    const Vec3 wanted = ProjectOnPlane(ClampLength(hub.actualInput.freeMoveDirection, 1), hub.groundNormal);
    const Vec3 facing = Flat(wanted == Vec3(0) ? root.Forward() : wanted);
    // A direction of almost no length has no heading to normalise.
    if (Length(facing) < 1e-4f) return;
    const float speed = hub.actualInput.sprintInput ? SprintRotateSpeed : rotateSpeed;
    // At a speed of 8 and a step of 0.02 s this covers 0.16 of the angle left, so the turn eases
    // out near its target.
    root.SetRotation(Slerp(root.Rotation(), LookRotation(Normalized(facing)), speed * hub.delta));
}

void FreeMovementAbility::UpdateAnimator() {
    if (!isAbilityActive) return;
    playerController->mAnimator->SetFloat("moveAmount", moveAmount, 0.1f);
}

void FreeMovementAbility::OnAnimatorMoveStep() {
    if (!isAbilityActive) return;
    RobotController& hub = *playerController;
    if (sprintParticles) sprintParticles->SetActive(moveAmount > 1);
    if (!hub.isGrounded || hub.isStrafing || hub.lazerEyeActive || hub.isClimbing || hub.customAction ||
        hub.isRopeActive || hub.isDead || hub.delta <= 0) {
        return;
    }
    const float pace = hub.isTornadoActive ? tornadoMovement : freeMoveMultiplier;
    // Displacement over time gives speed: 0.1 m in 0.02 s at a pace of 1 is 5 m/s. The vertical
    // speed is kept below, so that gravity still acts.
    const Vec3 moved = hub.mAnimator->DeltaPosition() * pace / hub.delta;
    hub.mRidibody->SetVelocity({moved.x, hub.mRidibody->Velocity().y, moved.z});
}

}  // namespace Zorvik
