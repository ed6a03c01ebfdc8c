#include "combat/weapons/ranged_weapon.h"

#include <cmath>

#include "character/health/hitable.h"
#include "combat/guns/bullet_line.h"
#include "combat/guns/gun_rays.h"
#include "core/pools/object_pooler.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/effects/particle_system.h"

namespace Zorvik {

namespace {

// Bullets leave a little ahead of the aim pivot, clear of the shoulder.
constexpr float MuzzleReach = 0.5f;
// `spread` is in percent.
constexpr float PercentToUnit = 0.01f;
// A projectile's push: `bulletSpeed` thousands of newtons for one physics step.
constexpr float ProjectilePush = 1000;

}  // namespace

bool RangedWeapon::Shoot(Object& aimPivot, Vec3 aimPosition, const Ref<Object>& owner) {
    if (muzzleFlash) muzzleFlash->Play();
    if (owner) {
        const Vec3 origin = aimPivot.Position() + aimPivot.Forward() * MuzzleReach;
        // A shotgun's 2.5 is three bullets.
        const int bullets = numOfBulletsPerShot > 0 ? static_cast<int>(std::ceil(numOfBulletsPerShot)) : 0;
        for (int fired = 0; fired < bullets; ++fired) {
            if (!FireBullet(origin, aimPosition)) return false;
        }
    }
    if (!aud) aud = Get<AudioSource>();
    if (aud) aud->Play();
    return true;
}

bool RangedWeapon::FireBullet(Vec3 origin, Vec3 aimPosition) {
    const Vec3 offset = Random::Source().InsideUnitSphere() * spread * PercentToUnit;
    const Vec3 direction = aimPosition + offset - origin;
    Vec3 end = origin + Normalized(direction) * range;
    // The first thing on the ray takes the bullet, however far; `range` only draws a miss.
    if (const auto hit = Physics::Raycast({origin, Normalized(direction)}, Infinity, guns::ShotFilter)) {
        end = hit->point;
        if (raycastShoot) {
            if (const Ref<IHitable> target = hit->collider->Self().Get<IHitable>())
                target->ApplyDamage(damage, isFireWeapon);
        }
    }

    const Ref<ObjectPooler> pooler = ObjectPoolerHandler::objectPooler();
    const Ref<Object> fired = pooler ? pooler->GetObject(bullet_Id) : Ref<Object>();
    if (!fired) return false;
    const Vec3 muzzle = muzzleFlash ? muzzleFlash->Position() : Position();
    fired->SetPosition(muzzle);
    if (raycastShoot) {
        if (const Ref<BulletLine> tracer = fired->Get<BulletLine>())
            tracer->direction = Normalized(end - muzzle);
        fired->LookAt(end);
        fired->Show();
        return true;
    }
    const Ref<Rigidbody> body = fired->Get<Rigidbody>();
    fired->LookAt(end);
    fired->Show();
    if (body) {
        body->SetVelocity(Vec3(0));
        body->AddForce(fired->Forward() * bulletSpeed * ProjectilePush);
    }
    return true;
}

// A reload replaces what was left in the gun; it does not add to it.
void RangedWeapon::ReloadWeapon() {
    if (infinityAmmo) {
        currentAmmo = magzineSize;
    } else if (totalAmmo >= magzineSize) {
        currentAmmo = magzineSize;
        totalAmmo -= magzineSize;
    } else {
        currentAmmo = totalAmmo;
        totalAmmo = 0;
    }
}

}  // namespace Zorvik
