/*
 * The shot moves itself by casting a ray over each physics step's path before taking the step. A
 * hit ends the flight in `Strike`, which leaves the impact and either routes one bullet blow or
 * bursts, then destroys the shot. A burst searches twice round the point, once for bodies to push
 * and once for things to harm.
 */
#include "combat/projectiles/launcher_shot.h"

#include <algorithm>

#include "combat/routing/damage_routes.h"
#include "platform/base/time.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/spawn.h"

namespace {

// Seconds that an impact's copy is left to play out.
constexpr float ImpactLife = 3;

// By the collider's own tag, or else by its body's.
bool RouteFrom(const Collider& collider, const routing::Blow& blow) {
    // The second route is tried only if the first reports false, so a blow is not landed twice.
    // Comparing the two objects avoids asking the same one again when the collider sits on its own
    // body.
    return routing::Route(collider.Self(), blow) ||
           (&collider.Owner() != &collider.Self() && routing::Route(collider.Owner(), blow));
}

}  // namespace

void LauncherShot::OnStart() { DestroyAfter(Self(), life); }

bool LauncherShot::IsOwn(const Object& object) const { return owner && object.IsWithin(*owner); }

void LauncherShot::OnPhysicsStep() {
    // The ray is exactly as long as the move, so thin walls between two positions are still met.
    // At speed 120, a step of 0.02 s would cover 2.4 m, and a life of 2 s gives a range of about
    // 240 m.
    const float step = speed * Time::PhysicsStep;
    const Vec3 from = Position();
    const Vec3 ahead = Self().Forward();
    for (const RaycastHit& hit :
         Physics::RaycastAll({from, ahead}, step, {.mask = strikes, .triggers = false})) {
        // All hits are gathered rather than one, so that the vehicle's own colliders can be passed
        // over without hiding what lies behind them.
        if (IsOwn(hit.collider->Self())) continue;
        Strike(*hit.collider, hit.point);
        return;
    }
    Self().SetPosition(from + ahead * step);
}

void LauncherShot::Strike(const Collider& struck, Vec3 point) {
    if (impact) DestroyAfter(Spawn(impact, point, Self().Rotation()), ImpactLife);
    if (isBullet) {
        RouteFrom(struck, {.router = routing::Router::LauncherHit, .amount = BulletDamege});
    } else {
        Burst(point);
    }
    Destroy(Self());
}

void LauncherShot::Burst(Vec3 point) {
    std::vector<Ref<Collider>> near = Physics::OverlapSphere(point, explosionRadius, {.triggers = false});
    // The minimum matters: resizing a shorter list straight to ten would pad it with empty
    // references.
    near.resize(std::min<size_t>(near.size(), MostStruck));
    for (const Ref<Collider>& collider : near) {
        if (!collider || IsOwn(collider->Self())) continue;
        if (Ref<Rigidbody> body = collider->Body())
            body->AddExplosionForce(explosionForce, point, explosionRadius, UpwardsModifier,
                                    ForceMode::Impulse);
    }
    std::vector<Ref<Collider>> harmed = Physics::OverlapSphere(point, damageRadius);
    harmed.resize(std::min<size_t>(harmed.size(), MostStruck));
    for (const Ref<Collider>& collider : harmed) {
        if (!collider || IsOwn(collider->Self())) continue;
        const Object& target = collider->Self();
        // Tags are looked up on the collider's own object, before `RouteFrom` can fall back to its
        // body.
        if (std::ranges::any_of(ignoreTags, [&](const std::string& tag) { return target.HasTag(tag); }))
            continue;
        RouteFrom(*collider, {.router = routing::Router::LauncherBlast, .amount = mizzileDemage});
    }
}
