/*
 * Decides afresh each physics step whether the laser eye burns, from the input, the hub's state
 * and the presence of a beam. That one flag then drives the beam, the hub, the change event and
 * the animator. The aim point comes from a camera ray, but the beam starts at the head, so `Lazer`
 * makes its own cast along that other line.
 */
#include "combat/specials/beams/layer_eye_ability.h"

#include "character/hub/robot_controller.h"
#include "combat/aim/aim_lock_controller.h"
#include "combat/specials/beams/lazer.h"
#include "core/events/event_manager.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_names.h"
#include "platform/physics/physics.h"

namespace Zorvik {

void LayerEyeAbility::OnCreate() {
    // Paired with the removal in `OnDestroy`, so the subscription lasts as long as the component.
    GameManager::OnDisableAbility.Add(*this, &LayerEyeAbility::DisableAttack);
}

void LayerEyeAbility::OnDestroy() {
    GameManager::OnDisableAbility.Remove(*this, &LayerEyeAbility::DisableAttack);
}

void LayerEyeAbility::InitAbility(RobotController& controller) {
    CharacterAbility::InitAbility(controller);
    // A head set beforehand is kept; if none is found either, the beam starts at the hub's
    // transform.
    if (!headTransform && controller.mAnimator) headTransform = controller.mAnimator->Bone(bones::Head);
}

void LayerEyeAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    RobotController& hub = *playerController;
    isDoingLazerAttack = hub.actualInput.lazerAttack && CanFire() && actualLazer;
    if (isDoingLazerAttack) {
        // Only a beam that burns needs the aim: it saves two casts a step the rest of the time.
        lookTarget = LookTarget();
        ShowBeam(true);
        const Object& head = headTransform ? *headTransform : *hub.mTransform;
        actualLazer->Play(head.Position(), lookTarget);
    } else {
        ShowBeam(false);
    }
    hub.lazerEyeActive = isDoingLazerAttack;
    if (isDoingLazerAttack != isLazerActiveOnPreviousFrame)
        EventManager::DoFireOnLazerAttackUpdated(isDoingLazerAttack);
    isLazerActiveOnPreviousFrame = isDoingLazerAttack;
}

void LayerEyeAbility::UpdateAnimator() {
    if (!isAbilityActive) return;
    playerController->mAnimator->SetBool(LayerEyeParameter, isDoingLazerAttack);
}

// The previous-step flag is left alone, so the next active step still sees a change and announces
// the end. If the input is still held then, the beam relights and nothing is announced.
void LayerEyeAbility::DisableAttack() {
    isDoingLazerAttack = false;
    ShowBeam(false);
}

void LayerEyeAbility::FireEvent() { EventManager::DoFireOnLazerAttackUpdated(isDoingLazerAttack); }

bool LayerEyeAbility::CanFire() const {
    const RobotController& hub = *playerController;
    return !hub.isAiming && !hub.customAction && !hub.isDead && (hub.isGrounded || hub.isFlying);
}

// Where the aim assist points: what its ray meets within reach, or a point far along it.
Vec3 LayerEyeAbility::LookTarget() const {
    Ray ray;
    if (AimLockController::instance && AimLockController::instance->currentPlayerCamera) {
        ray = AimLockController::instance->GetRayFromPlayerCamera();
    } else {
        // A rig without aim assist looks along its camera.
        const Object& eye =
            playerController->cameraTrans ? *playerController->cameraTrans : *playerController->mTransform;
        ray = {eye.Position(), eye.Forward()};
    }
    // A miss within 100 aims at the point 200 along the ray. Something 150 away therefore does not
    // set the aim, yet `Lazer` can still burn it, as it casts the beam's whole length.
    if (const auto hit = Physics::Raycast(ray, HitReach, {.mask = BeamLayers})) return hit->point;
    return ray.PointAt(FreeReach);
}

void LayerEyeAbility::ShowBeam(bool shown) {
    if (actualLazer) actualLazer->Self().SetActive(shown);
}

}  // namespace Zorvik
