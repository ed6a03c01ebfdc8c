// The car's guns: two machine guns on "MachineGunFire", two missile launchers on "MissileFire", and a fire
// ball that a scene event throws. Each shoots as fast as its launcher allows while its button is held.
//
//     weapons.MiniGunLauncherA = leftGun.Get<Launcher>();
//     autoFire.OnPress.Bind(weapons, &CarWeaponSystem::FireBulletsNow, true);
#pragma once

#include "platform/scene/component.h"

class Launcher;

class CarWeaponSystem : public Component {
public:
    static constexpr const char* MachineGunButton = "MachineGunFire";
    static constexpr const char* MissileButton = "MissileFire";

    Ref<Launcher> MiniGunLauncherA, MiniGunLauncherB;
    Ref<Launcher> MissileLuncherA, MissileLuncgerB;
    Ref<Launcher> FireBall;
    // Set while the car is switched off, so that a button held then fires nothing.
    bool StickyControl = false;
    // Fires the machine guns as if their button were held, on top of it.
    bool FireBullets = false;

    void FireBulletsNow(bool fire) { FireBullets = fire; }
    void ShootFireBall();

private:
    void OnEnable() override { StickyControl = false; }
    void OnDisable() override;
    void OnUpdate() override;
};
