/*
 * Fires hit-scan shots limited by magazine and rate: a shot spends a round, raises `OnShot`, then
 * messages the object hit.
 */
#include "platform/kits/shooter/shooter_gun.h"

#include "platform/base/time.h"
#include "platform/kits/shooter/shot_receiver.h"
#include "platform/physics/physics.h"

bool ShooterGun::CanFire() const { return LoadedAmmo > 0 && Time::Reached(nextShotAt); }

bool ShooterGun::Fire(const Ray& aim) {
    if (LoadedAmmo <= 0) {
        OnEmpty.Raise();
        return false;
    }
    if (!Time::Reached(nextShotAt)) return false;
    // At 8 shots a second the next is due .125 s later.
    nextShotAt = Time::Now() + 1.0 / FireRate;
    --LoadedAmmo;
    const auto hit = Physics::Raycast(aim, Range, {.mask = hitMask, .triggers = false});
    OnShot.Raise(hit ? hit->point : aim.origin + Normalized(aim.direction) * Range);
    if (hit) hit->collider->Owner().Send(&ShotReceiver::OnHit, *hit);
    return true;
}

void ShooterGun::Reload() {
    // With 10 of 30 loaded and 15 in reserve, the 20 missing are cut to 15.
    const int taken = std::min(MagazineSize - LoadedAmmo, ReserveAmmo);
    if (taken <= 0) return;
    LoadedAmmo += taken;
    ReserveAmmo -= taken;
}
