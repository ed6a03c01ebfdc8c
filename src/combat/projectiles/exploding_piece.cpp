/*
 * Contact and the fuse both end in `DesNow`, which lets the blast through once and keeps the
 * object for `Linger` seconds. `Burst` is the contact path: it leaves the pieces first, while the
 * fuse goes straight to the blast and leaves none. The blast makes two separate searches, one to
 * push and one to harm, each with its own radius.
 */
#include "combat/projectiles/exploding_piece.h"

#include <algorithm>

#include "combat/routing/damage_routes.h"
#include "core/tags.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/spawn.h"

namespace {

// The nearest colliders of the sphere but its own, at most `MostTouched` of them.
std::vector<Ref<Collider>> Nearest(const Object& piece, float radius) {
    std::vector<Ref<Collider>> found = Physics::OverlapSphere(piece.Position(), radius);
    std::erase_if(found, [&](const Ref<Collider>& near) { return !near || near->Self().IsWithin(piece); });
    // Its own colliders are removed before the cut, so they use up no places: of 14 found with 3
    // its own, 11 remain and 10 are kept.
    if (found.size() > ExplodingPiece::MostTouched) found.resize(ExplodingPiece::MostTouched);
    return found;
}

}  // namespace

void ExplodingPiece::Burst(const std::vector<Vec3>& points) {
    // Checked here as well as in `DesNow`, or a second contact during the linger would spawn the
    // pieces again.
    if (exploded) return;
    if (pieces)
        for (Vec3 point : points) Spawn(pieces, point, Self().Rotation());
    CancelCall(&ExplodingPiece::DesNow);
    DesNow();
}

// Once: a piece that bounces on within its last second has already done its harm.
void ExplodingPiece::DesNow() {
    if (exploded) return;
    // Set before the damage goes out, so that anything the blast sets off cannot start it a second
    // time.
    exploded = true;
    DestroyAfter(Self(), Linger);
    ExplosionDamage();
}

void ExplodingPiece::ExplosionDamage() {
    const Vec3 centre = Position();
    for (const Ref<Collider>& near : Nearest(Self(), ExplosionRadius)) {
        // The push spares neither the owner nor the ignored tags; `DoDamageCheck` guards harm
        // alone. The body must sit on the collider's own object to be found.
        if (const Ref<Rigidbody> body = near->Self().Get<Rigidbody>())
            body->AddExplosionForce(ExplosionForce, centre, ExplosionRadius, Lift);
    }
    for (const Ref<Collider>& near : Nearest(Self(), DamageRadius)) {
        if (!DoDamageCheck(near->Self())) continue;
        routing::Route(
            near->Self(),
            {.router = routing::Router::Explosion, .amount = Damage, .contact = routing::Contact::Trigger});
    }
}

bool ExplodingPiece::DoDamageCheck(const Object& gob) const {
    if (std::ranges::find(IgnoreTag, gob.Tag()) != IgnoreTag.end()) return false;
    return !Owner || Owner.Ptr() != &gob;
}

void whenCollied::OnCollisionEnter(const Collision& collision) {
    if (collision.other.Self().HasTag(tags::Boundary)) return;
    Burst({Position()});
}

void ParticlesDestruction::OnCreate() { part = Get<ParticleSystem>(); }

void ParticlesDestruction::OnParticleCollision(Object& other) {
    if (other.HasTag(tags::Boundary) || !part) return;
    // One set of pieces is left at each of these points.
    collisionEvents = part->CollisionPoints(other);
    Burst(collisionEvents);
}
