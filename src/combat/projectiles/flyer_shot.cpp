/*
 * A shot gets its velocity once and is then left to physics, while the weapon works by polling its
 * button every update. A press starts the wind-up clock; after it, each update aims the launchers
 * and then asks them to shoot.
 */
#include "combat/projectiles/flyer_shot.h"

#include "combat/aim/aim_lock_controller.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/input/controls.h"
#include "platform/kits/launcher/launcher.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/spawn.h"

void FlyerShot::OnStart() {
    if (Ref<Rigidbody> body = Get<Rigidbody>()) {
        body->SetGravity(false);
        body->SetVelocity(Self().Forward() * speed);
    }
    DestroyAfter(Self(), life);
}

namespace {

// Degrees off the form's forward within which a locked target is fired at.
constexpr float AimCone = 50;
// Aimed this far above the locked target's origin.
constexpr float AimHeight = 1;

}  // namespace

void FlyerWeapon::Aim() {
    const Ref<Object> target =
        AimLockController::instance ? AimLockController::instance->CurrentLockedTarget : nullptr;
    for (const Ref<Launcher>& launcher : launchers) {
        if (!launcher) continue;
        Object& muzzle = launcher->Self();
        // The zero vector is only a filler, since the angle is not measured without a target.
        const Vec3 way = target ? target->Position() + axis::Up * AimHeight - muzzle.Position() : Vec3(0);
        // The angle is taken from the form's forward, not the muzzle's. An aim point 10 ahead and
        // 10 aside lies at 45 degrees and is followed; at 13 aside it is about 52 and the muzzle
        // turns back straight.
        if (target && Angle(way, Self().Forward()) < AimCone)
            muzzle.LookAt(muzzle.Position() + way);
        else
            muzzle.SetRotation(Self().Rotation());
    }
}

void FlyerWeapon::OnUpdate() {
    const bool now = Controls::IsHeld(button);
    // `held` still has the last update's value here, which marks the press itself. Assigning it
    // earlier would lose the cry and the start of the wind-up.
    if (now && !held) {
        since = Time::Now();
        if (cry) cry->Play();
    }
    held = now;
    if (animator && attackFlag) animator->SetBool(attackFlag, held);
    if (!held || !Time::Reached(since + windUp)) return;
    Aim();
    for (const Ref<Launcher>& launcher : launchers) {
        if (launcher) launcher->Shoot();
    }
}

void FlyerWeapon::OnDisable() {
    // A button still down when the weapon is enabled again thus counts as a new press, with its
    // own wind-up.
    held = false;
    if (animator && attackFlag) animator->SetBool(attackFlag, false);
}
