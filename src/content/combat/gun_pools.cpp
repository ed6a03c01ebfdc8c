/*
 * Lists the pools of the hero's guns, each with its id, the template for its copies and its
 * budget. Looks and rule are joined into one template per pool.
 */
#include "content/combat/gun_pools.h"

#include "content/effects/gunfire.h"
#include "core/layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace {

Template WithRule(const char* name, Template looks, Template rule) {
    // The rule goes last, so that it can find what the looks added, such as the rocket's
    // Rigidbody. The lambda owns both templates, as it runs after this function has returned.
    return {name, [looks = std::move(looks), rule = std::move(rule)](Object& object) {
                looks.ApplyTo(object);
                rule.ApplyTo(object);
            }};
}

void RocketBody(Object& rocket) {
    effects::Rocket(rocket);
    // The hero's casts leave it out, so the aim never locks on its own rocket.
    rocket.SetLayer(layers::Player);
    rocket.Add<Rigidbody>().SetGravity(false);
    // Takes its length from the rocket's looks, so the two change together.
    rocket.Add<CapsuleCollider>(gun_pools::RocketRadius, effects::RocketLength, Vec3{},
                                CapsuleCollider::Along::Z);
}

}  // namespace

std::vector<Zorvik::Pool> GunPools(const gun_pools::Rules& rules) {
    using namespace gun_pools;
    return {
        {Tracer, WithRule(Tracer, effects::Tracer, rules.tracer), TracerBudget},
        {Rocket, WithRule(Rocket, RocketBody, rules.rocket), RocketBudget},
        {BulletTrail, WithRule(BulletTrail, effects::BulletTrail, rules.bulletTrail), BulletTrailBudget},
        {Explosion, WithRule(Explosion, effects::RocketBlast, rules.explosion), ExplosionBudget},
    };
}
