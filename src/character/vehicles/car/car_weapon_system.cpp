/*
 * Polls the two buttons each frame and asks both launchers of a pair to shoot; one that is not set
 * is skipped.
 */
#include "character/vehicles/car/car_weapon_system.h"

#include "platform/input/controls.h"
#include "platform/kits/launcher/launcher.h"

namespace {

void Shoot(const Ref<Launcher>& launcher) {
    if (launcher) launcher->Shoot();
}

}  // namespace

void CarWeaponSystem::OnUpdate() {
    if (Controls::IsHeld(MachineGunButton) && !StickyControl) {
        Shoot(MiniGunLauncherA);
        Shoot(MiniGunLauncherB);
    }
    if (Controls::IsHeld(MissileButton) && !StickyControl) {
        Shoot(MissileLuncherA);
        Shoot(MissileLuncgerB);
    }
    // StickyControl does not hold this back. With the button held as well, each machine gun is
    // asked twice in the frame.
    if (FireBullets) {
        Shoot(MiniGunLauncherA);
        Shoot(MiniGunLauncherB);
    }
}

void CarWeaponSystem::ShootFireBall() { Shoot(FireBall); }

void CarWeaponSystem::OnDisable() {
    StickyControl = true;
    Controls::Release(MachineGunButton);
}
