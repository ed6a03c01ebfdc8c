// A gun. It fires one shot along an aim ray when its ability says so, and reloads from its reserve; when it
// may fire is the gun ability's firing rule (fire rate in real seconds, cartridges in the gun). A hit-scan
// gun damages the first thing on each bullet's ray and sends a tracer; a projectile gun throws a pooled
// rocket that does its own damage. A shot leaves `currentAmmo` as it was: only a reload changes it.
//
//     gun.Shoot(*aimPivot, aimPos, hero);
#pragma once

#include <string>

#include "combat/weapons/weapon.h"
#include "platform/math/curve.h"

class AudioSource;
class ParticleSystem;

namespace Zorvik {

class RangedWeapon : public Weapon {
public:
    bool useIKOnIdle = false;
    // Played at each shot; where bullets leave from.
    Ref<ParticleSystem> muzzleFlash;
    // Least real seconds between two shots.
    float fireRate = 0.2f;
    float magzineSize = 30;
    float currentAmmo = 30;
    float totalAmmo = 90;
    // Over 0..1 of the recoil: the right hand's turn (in quarter turns) and push-back (metres).
    Curve recoilY, recoilZ;
    // A reload fills the magazine without touching the reserve.
    bool infinityAmmo = false;
    // Percent: how far each bullet may stray.
    float spread = 0;
    // Length of the tracer of a miss.
    float range = 100;
    // A fraction counts as the next whole bullet.
    float numOfBulletsPerShot = 1;
    // Real seconds since start-up.
    float lastFireTime = -1000;
    // The left hand's grip.
    Ref<Object> leftHandIK;
    // Force factor of projectile bullets.
    float bulletSpeed = 1;
    bool raycastShoot = true;
    // The pool that hands out what is fired.
    std::string bullet_Id = "Rpg";
    // Passed with hit-scan damage.
    bool isFireWeapon = false;
    IKSettings ikSettings;
    // Taken from the gun's object when it first runs.
    Ref<AudioSource> aud;

    // One shot: the flash, the bullets (only with an owner), the sound. False when it was abandoned
    // part-way, because the bullets' pool handed out nothing: then no sound either.
    bool Shoot(Object& aimPivot, Vec3 aimPosition, const Ref<Object>& owner);
    void ReloadWeapon();
    void Attack() override {}

private:
    // False when the pool handed out nothing: the shot is abandoned there.
    bool FireBullet(Vec3 origin, Vec3 aimPosition);
};

}  // namespace Zorvik
