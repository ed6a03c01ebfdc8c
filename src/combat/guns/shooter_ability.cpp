/*
 * Runs the equipped gun as a chain of steps that share `aimPos`, `isAiming` and `canShoot`. The
 * fixed step finds the aim point, decides whether the trigger is pulled, and fires; the frame step
 * plays the recoil onto the hand target; the animator steps turn the pivot and pull the hand and
 * head towards the aim. Events set `backUpWeapon`, the equipped gun, and `currentWeapon`, the gun
 * in hand, which is empty while weapons are hidden. `InitAbility` must come first, since it builds
 * the pivot and the hand target.
 */
#include "combat/guns/shooter_ability.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "character/hub/robot_controller.h"
#include "character/hub/robot_moves.h"
#include "combat/aim/aim_lock_controller.h"
#include "combat/guns/gun_rays.h"
#include "combat/weapons/ranged_weapon.h"
#include "core/events/event_manager.h"
#include "core/remote/morvane_data_manager.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_names.h"
#include "platform/base/time.h"
#include "platform/scene/object.h"

using namespace Zorvik;

namespace {

// What the sights may rest on for the trigger to pull itself.
constexpr std::array<std::string_view, 6> TargetTags = {tags::TrafficCar, tags::Police,    tags::Enemy,
                                                        tags::NPC,        tags::BossEnemy, tags::Dragon};

bool IsTarget(const Object& object) {
    return std::ranges::any_of(TargetTags, [&](std::string_view tag) { return object.HasTag(tag); });
}

// The look-at while aiming, and at rest; reloading drops the head.
constexpr float AimBodyWeight = 0.4f;
constexpr float RestBodyWeight = 0.3f;
// A recoil curve's 1 turns the hand a quarter turn about the world's right.
constexpr float RecoilDegrees = 90;

}  // namespace

void ShooterAbility::InitAbility(RobotController& controller) {
    CharacterAbility::InitAbility(controller);
    if (controller.mAnimator) shoulder = controller.mAnimator->Bone(bones::RightUpperArm);
    Object& hero = controller.mTransform ? *controller.mTransform : Self();
    aimPivot = hero.AddChild("aimAssist");
    rightHandTarget = aimPivot->AddChild("right Hand Target");
    EventManager::onEquipWeaponEvent.Add(*this, &ShooterAbility::OnEquipWeapon);
}

void ShooterAbility::OnEnable() {
    EventManager::showHideWeaponEvent.Add(*this, &ShooterAbility::ShowHideWeapon);
    isAutoshoot = MorvaneDataManager::Instance && RemoteData().isAutoAim == 1;
}

void ShooterAbility::OnDisable() {
    isReloading = false;
    canShoot = false;
    isAiming = false;
    delayAimToShot = AimDelay;
    EventManager::showHideWeaponEvent.Remove(*this, &ShooterAbility::ShowHideWeapon);
}

void ShooterAbility::OnEquipWeapon(Ref<Weapon> weapon) {
    const Ref<RangedWeapon> gun = dynamic_cast<RangedWeapon*>(weapon.Ptr());
    // Bare hands and weapons that are not guns both end here, since the cast gives null for
    // either.
    if (!gun) {
        currentWeapon = {};
        backUpWeapon = {};
        isWeaponActive = false;
        return;
    }
    backUpWeapon = gun;
    basePosition = gun->ikSettings.righHandPosition;
    baseRotation = gun->ikSettings.rightHandRotation;
    if (rightHandTarget) rightHandTarget->SetLocalPosition(basePosition).SetLocalEuler(baseRotation);
    leftHandTarget = gun->leftHandIK;
    offsetPosition = offsetRotation = Vec3(0);
    isWeaponActive = showHideWeapon;
    currentWeapon = showHideWeapon ? gun : Ref<RangedWeapon>();
    // A gun handed over while the rope is out stays out of sight until weapons are shown again.
    gun->SetActive(showHideWeapon);
}

void ShooterAbility::ShowHideWeapon(bool val) {
    showHideWeapon = val;
    if (val) {
        // While climbing or roping, only the flag changes; the gun comes back at a later call.
        if (!CanShowWeapon() || !backUpWeapon) return;
        currentWeapon = backUpWeapon;
        currentWeapon->Show();
        isWeaponActive = true;
    } else if (isWeaponActive) {
        isWeaponActive = false;
        if (currentWeapon) currentWeapon->Hide();
        currentWeapon = {};
    }
}

bool ShooterAbility::CanShowWeapon() const {
    return !playerController || (!playerController->isClimbing && !playerController->isRopeActive);
}

void ShooterAbility::ReloadingComplete() {
    if (currentWeapon) currentWeapon->ReloadWeapon();
    // Cleared even with no gun in hand, so that the next empty gun can ask for its reload.
    isReloading = false;
}

void ShooterAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    RobotController& hub = *playerController;
    // Bare hands need no aim point, unless the eyes' beam turns the head to it.
    if (currentWeapon || hub.lazerEyeActive) UpdateAimPoint();
    if (!currentWeapon) {
        StopAiming();
        hub.isAiming = false;
        return;
    }
    // Uses the sights that `UpdateAimPoint` refreshed in this same step, so automatic fire does
    // not go by an older sighting.
    attackInput = (isEnemyOnAim && isAutoshoot && isGamePlay) || hub.actualInput.fireInput;
    if (attackInput) {
        isAiming = true;
        // The delay runs down once: from 0.1, with steps of 0.02, it is over after about five
        // steps, and then `canShoot` stays set until aiming stops.
        if (!canShoot) {
            delayAimToShot -= hub.delta;
            if (delayAimToShot <= 0) {
                canShoot = true;
                delayAimToShot = 0;
            }
        }
    } else if (isAiming) {
        // The same counter now runs up: from 0 it passes `AimLinger` after about 0.2 seconds. Fire
        // pressed again before that needs no new delay.
        delayAimToShot += hub.delta;
        if (delayAimToShot > AimLinger) StopAiming();
    }
    if (debugAim) isAiming = true;
    // Comes after the trigger and `debugAim`, so it overrules both. With fire held in the air the
    // delay starts over at each step, and the first shot after landing waits it out in full.
    if (hub.isGliding || hub.customAction || hub.isDead || !hub.isGrounded) {
        StopAiming();
    } else if (attackInput && canShoot) {
        TryShot();
    }
    hub.isAiming = isAiming;
}

// A miss clears the sights: a gun left on automatic must not go on firing at the sky.
void ShooterAbility::UpdateAimPoint() {
    const Ray ray = AimRay();
    // Set first for a miss. Something 150 metres away is beyond the ray, so the point still lies
    // at 200.
    aimPos = ray.PointAt(AimPointDistance);
    const auto hit = Physics::Raycast(ray, AimRayLength, guns::ShotFilter);
    isEnemyOnAim = hit && IsTarget(hit->collider->Self());
    if (hit) aimPos = hit->point;
}

Ray ShooterAbility::AimRay() const {
    const Ref<AimLockController> aim = AimLockController::instance;
    if (aim && aim->currentPlayerCamera && aim->lockedCrossHair) return aim->GetRayFromPlayerCamera();
    // Without the aim assist, straight ahead of the camera.
    const Object& eye = playerController->cameraTrans ? *playerController->cameraTrans : Self();
    return {eye.Position(), eye.Forward()};
}

void ShooterAbility::StopAiming() {
    isAiming = false;
    canShoot = false;
    delayAimToShot = AimDelay;
}

// Fire rate in real seconds, whatever the time scale; a shot leaves the cartridges as they were, and only a
// reload changes them. A shot that fails part-way leaves the clock alone, so the next step tries again.
void ShooterAbility::TryShot() {
    RangedWeapon& gun = *currentWeapon;
    const auto now = static_cast<float>(Time::RealNow());
    // `fireRate` is the gap between shots: at 0.2, a shot 0.15 seconds after the last is refused.
    if (now - gun.lastFireTime <= gun.fireRate) return;
    if (gun.currentAmmo > 0) {
        StartRecoil();
        if (!gun.Shoot(*aimPivot, aimPos, playerController->mTransform)) return;
        shootingEvent.Raise(true);
        gun.lastFireTime = now;
    } else if (!isReloading && gun.totalAmmo > 0) {
        // Marks the reload so that holding fire on an empty gun sets the trigger once, not at each
        // step.
        isReloading = true;
        playerController->mAnimator->SetTrigger(moves::Reload);
    }
}

void ShooterAbility::StartRecoil() {
    // A gun that fires faster than the recoil lasts does not restart it; the running one plays out
    // first.
    if (recoilIsInit) return;
    recoilIsInit = true;
    recoilT = 0;
    offsetPosition = Vec3(0);
}

void ShooterAbility::UpdateSteps() {
    if (!isAbilityActive || !currentWeapon || !recoilIsInit) return;
    // A frame of 0.025 seconds adds 0.2, so the kick takes about five frames. The clamp makes the
    // last one read the curves at exactly 1, which leaves the hand at their end value.
    recoilT = std::min(recoilT + Time::Delta() * RecoilPace, 1.f);
    if (recoilT >= 1) recoilIsInit = false;
    offsetPosition = axis::Forward * currentWeapon->recoilZ(recoilT);
    offsetRotation = axis::Right * RecoilDegrees * -currentWeapon->recoilY(recoilT);
    rightHandTarget->SetLocalPosition(basePosition + offsetPosition)
        .SetLocalEuler(baseRotation + offsetRotation);
}

void ShooterAbility::OnAnimatorMoveStep() {
    if (!isAbilityActive || !shoulder || !aimPivot) return;
    aimPivot->SetPosition(shoulder->Position());
    const Vec3 toAim = aimPos - aimPivot->Position();
    // An aim point right on the shoulder gives no direction, so the pivot keeps the one it has.
    const Quat look = LookRotation(Length(toAim) > 0 ? toAim : aimPivot->Forward());
    // At a delta of 0.02 the pivot covers 0.3 of the remaining turn, so it eases in rather than
    // snapping.
    aimPivot->SetRotation(Slerp(aimPivot->Rotation(), look, playerController->delta * PivotTurnRate));
}

void ShooterAbility::OnAnimationIKUpdateStep() {
    if (!playerController || !playerController->mAnimator) return;
    Animator& animator = *playerController->mAnimator;
    if (currentWeapon && rightHandTarget) {
        // At zero the target has no pull on the arm, which leaves it to the reload clip.
        const float reach = isAiming && !isReloading ? 1.f : 0.f;
        animator.Reach(
            Limb::RightHand,
            {.pose = rightHandTarget->WorldPose(), .positionWeight = reach, .rotationWeight = reach});
    }
    const bool looking = playerController->isAiming || playerController->lazerEyeActive;
    const float weight = looking && !isReloading ? 1.f : 0.f;
    const float body = looking && !isReloading ? AimBodyWeight : RestBodyWeight;
    animator.LookAt({.point = aimPos, .weight = weight, .bodyWeight = body, .headWeight = weight});
}

void ShooterAbility::UpdateAnimator() {
    if (!isAbilityActive) return;
    Animator& animator = *playerController->mAnimator;
    if (currentWeapon) {
        animator.SetInt(moves::WeaponId, currentWeapon->weaponId);
        animator.SetBool(moves::IsAiming, isAiming);
        animator.SetBool(moves::AttackInput, attackInput);
    }
    // A hidden gun is not in `currentWeapon`, so the block above is skipped and the animator would
    // keep the gun's values. With bare hands nothing is written here; `CombatAbility` sets the id
    // to 0 then.
    if (backUpWeapon && !showHideWeapon) {
        animator.SetInt(moves::WeaponId, 0);
        animator.SetBool(moves::IsAiming, false);
    }
}

void ShooterAbility::OnDead() {
    if (isAiming) StopAiming();
}
