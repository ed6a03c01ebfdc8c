/*
 * Both projectiles filter what they touch by the hero's tag and ignore the rest, so other contacts
 * neither show an effect nor shorten their lives here; one listens for triggers, the other for
 * collisions.
 */
#include "combat/projectiles/enemy_shots.h"

#include "core/tags.h"
#include "platform/physics/collision.h"
#include "platform/scene/spawn.h"

void ProjectileHandler::ObjectDestroyed() { Destroy(Self()); }

void ProjectileHandler::OnTriggerEnter(Collider& other) {
    if (!other.Self().HasTag(tags::Player)) return;
    if (hitvfx) Spawn(hitvfx, Position());
    ObjectDestroyed();
}

void firebalHide::OnEnable() { DestroyAfter(Self(), TimeHide); }

void firebalHide::OnCollisionEnter(const Collision& collision) {
    if (!collision.other.Self().HasTag(tags::Player)) return;
    HitEffect(Self());
    DestroyAfter(Self(), FlareTime);
}

void firebalHide::HitEffect(Object& pos) {
    if (GunHit) Spawn(GunHit, pos.Position());
}
