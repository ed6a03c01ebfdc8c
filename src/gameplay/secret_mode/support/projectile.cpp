/*
 * At start it sends the body along x without gravity and makes its colliders triggers; each
 * contact then hands `damage` to an enemy that can receive it.
 */
#include "gameplay/secret_mode/support/projectile.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/spawn.h"

namespace secret_mode {

void Projectile::OnStart() {
    Rigidbody& body = Self().GetOrAdd<Rigidbody>();
    body.SetGravity(false);
    body.SetVelocity({Sign(direction) * speed, 0, 0});
    // Triggers report contact without pushing, so the projectile is not stopped by what it meets.
    for (const Ref<Collider>& collider : Self().GetAllInTree<Collider>(Search::All)) collider->MakeTrigger();
    Self().SetWorldEuler({0, direction == DIRECTION::Left ? 0.f : 180.f, 0});
    if (EffectOnSpawn) Spawn(EffectOnSpawn, Position());
}

void Projectile::OnTriggerEnter(Collider& other) {
    if (spent) return;
    Object& struck = other.Owner();
    if (!struck.HasTag("Enemy")) return;
    const Ref<IDamagable> receiver = struck.Get<IDamagable>();
    // Contacts that hurt nothing return before `spent` is set, so they do not use the projectile
    // up.
    if (!receiver) return;
    if (destroyOnHit) {
        // Another enemy in the same step is spared.
        spent = true;
        Destroy(Self());
    }
    receiver->Hit(damage);
}

}  // namespace secret_mode
