#include "combat/guns/rpg_projectile.h"

#include <algorithm>
#include <vector>

#include "character/health/hitable.h"
#include "core/pools/object_pooler.h"
#include "core/tags.h"
#include "platform/base/time.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"

void RpgProjectile::OnEnable() {
    hasCollided = false;
    remaingTime = Lifetime;
}

void RpgProjectile::OnUpdate() {
    remaingTime -= Time::Delta();
    if (remaingTime <= 0) Hide();
}

void RpgProjectile::OnCollisionEnter(const Collision& collision) { Contact(collision.other); }

void RpgProjectile::OnTriggerEnter(Collider& other) { Contact(other); }

// Only the first solid contact counts. Leaving the hero's hand it may brush the hero's own body: then it
// flies on, spent, until its time runs out.
void RpgProjectile::Contact(Collider& other) {
    if (hasCollided || other.IsTrigger()) return;
    hasCollided = true;
    if (other.Self().HasTag(tags::Player)) return;
    Burst();
}

void RpgProjectile::Burst() {
    // A body of several colliders is one victim: it takes the blast once.
    std::vector<Zorvik::IHitable*> hurt;
    for (const Ref<Collider>& near : Physics::OverlapSphere(Position(), radius)) {
        const Ref<Zorvik::IHitable> victim = near->Self().Get<Zorvik::IHitable>();
        if (!victim || std::ranges::find(hurt, victim.Ptr()) != hurt.end()) continue;
        hurt.push_back(victim.Ptr());
        victim->ApplyDamage(damage, true);
    }
    if (hasImpact) {
        const Ref<Zorvik::ObjectPooler> pooler = Zorvik::ObjectPoolerHandler::objectPooler();
        if (const Ref<Object> effect = pooler ? pooler->GetObject(impact) : Ref<Object>()) {
            effect->SetPosition(Position());
            effect->Show();
        }
    }
    Hide();
}
