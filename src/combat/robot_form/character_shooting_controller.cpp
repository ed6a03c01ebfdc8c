/*
 * Two halves meet in `Shoot`: the muzzle event sets it, and the next held frame whose ray hits
 * something spends it on one blow through `routing::Route`. `OnUpdate` drives the animation from
 * the button and calls `Aim` on every held frame, so the robot keeps turning between shots.
 */
#include "combat/robot_form/character_shooting_controller.h"

#include "combat/routing/damage_routes.h"
#include "core/audio/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/input/controls.h"
#include "platform/kits/shooter/third_person_camera.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/scene/spawn.h"

void CharacterShootingController::OnCreate() {
    if (!AnimationController) AnimationController = Get<Animator>();
}

void CharacterShootingController::OnUpdate() {
    // Press and release each clear the opposite trigger first, so that one left unconsumed cannot
    // pull the animation back.
    if (Controls::IsDown(FireButton) && AnimationController) {
        AnimationController->ResetTrigger("Idle");
        AnimationController->SetTrigger("RifleShoot");
    }
    if (Controls::IsHeld(FireButton)) Aim();
    if (Controls::IsUp(FireButton)) {
        if (AnimationController) {
            AnimationController->ResetTrigger("RifleShoot");
            AnimationController->SetTrigger("Idle");
        }
        if (CharacterCam) CharacterCam->Distance = CameraDistance;
    }
}

void CharacterShootingController::Aim() {
    const Ref<Camera> eye = Camera::Main();
    if (!eye) return;
    const auto hit = Physics::Raycast(eye->ViewportRay({.5f, .5f}), Infinity,
                                      {.mask = LayersToRaycast, .triggers = false});
    // A miss leaves `Shoot` set, so a shot at open sky lands on the first thing a later held frame
    // finds.
    if (!hit) return;
    // Turns only when the ray reaches a different collider. Looking at the robot's own height
    // keeps it from tilting.
    if (!CollisionBody || &*CollisionBody != &*hit->collider) {
        CollisionBody = hit->collider;
        Self().LookAt({hit->point.x, Position().y, hit->point.z});
    }
    if (!Shoot) return;
    Object& target = hit->collider->Self();
    Log::Debug("{}", target.Name());
    if (GunHit) {
        // A copy is hidden like the original that it was made from.
        Object& sparks = Copy(*GunHit, hit->point);
        sparks.Show();
        DestroyAfter(sparks, HitSeconds);
    }
    if (TargetLine) {
        TargetLine->Points = {TargetLine->Self().Position(), hit->point};
        TargetLine->Self().Show();
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayShootSound();
    routing::Route(target, {.router = routing::Router::RobotRifle, .amount = Damage});
    // Without this, every held frame would deal another 50.
    Shoot = false;
}

void CharacterShootingController::ActivateGunMuzzle() {
    if (GunMuzzle) GunMuzzle->Show();
    Shoot = true;
}

void CharacterShootingController::DeactivateGunMuzzle() {
    if (GunMuzzle) GunMuzzle->Hide();
    if (TargetLine) TargetLine->Self().Hide();
}

// An index outside a list keeps the current part: with three muzzles and two lines, 2 changes only
// the muzzle.
void CharacterShootingController::SelectGun(int i) {
    if (i >= 0 && i < static_cast<int>(GunMuzzles.size())) GunMuzzle = GunMuzzles[i];
    if (i >= 0 && i < static_cast<int>(TargetLines.size())) TargetLine = TargetLines[i];
}
