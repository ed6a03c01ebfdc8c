/*
 * The thrown prop leaves the amount of harm to the routing and passes on just what was touched and
 * how. The pooled projectile deals its own fixed damage and hides itself, and enabling it again
 * refills its time.
 */
#include "combat/projectiles/thrown_damage.h"

#include "character/health/hitable.h"
#include "combat/routing/damage_routes.h"
#include "platform/base/time.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

void ApplyDamageToEnemyOnTrigger::OnStart() { rigidbody = Get<Rigidbody>(); }

void ApplyDamageToEnemyOnTrigger::OnTriggerEnter(Collider& other) {
    // Switching the component off is what makes the prop harmless, so both contact handlers test
    // it themselves.
    if (!IsEnabled()) return;
    routing::Route(other.Self(), {.router = routing::Router::Thrown, .contact = routing::Contact::Trigger});
}

void ApplyDamageToEnemyOnTrigger::OnCollisionEnter(const Collision& collision) {
    if (!IsEnabled()) return;
    routing::Route(collision.other.Self(),
                   {.router = routing::Router::Thrown, .contact = routing::Contact::Collision});
}

namespace Zorvik {

void ProjectileMover::OnUpdate() {
    remaingTime -= Time::Delta();
    if (remaingTime <= 0) Self().Hide();
}

void ProjectileMover::OnCollisionEnter(const Collision& collision) {
    // Hiding ends its turn; a further contact reported after that must not do damage again.
    if (!Self().IsActive()) return;
    if (const Ref<IHitable> target = collision.other.Self().Get<IHitable>())
        target->ApplyDamage(Damage, true);
    // Reached even when the thing struck is not hitable, so a wall uses the projectile up too.
    Self().Hide();
}

}  // namespace Zorvik

void DogsAttack_Partical::ShowDogsPartical() {
    if (DogsParticalOn) DogsParticalOn->Show();
}
