/*
 * Passes contact damage on in two ways: one trigger hands the entering object to the tag table,
 * the other finds an enemy's health and damages it directly.
 */
#include "combat/routing/damage_triggers.h"

#include "combat/routing/damage_routes.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "world/enemies/enemy_health.h"

void TriggerWithDestroy::OnTriggerEnter(Collider& other) {
    // Keeps `front()` off an empty list, where it is undefined.
    if (Damages.empty()) return;
    routing::Route(other.Self(), {.router = routing::Router::TriggerWithDestroy,
                                  .amount = Damages.front(),
                                  .contact = routing::Contact::Trigger});
}

void Destroydogs_hit::Bites(Collider& other) {
    if (!other.Self().HasTag(tags::Enemy)) return;
    if (const Ref<EnemyHealth> enemy = other.Self().Get<EnemyHealth>()) enemy->DealDamage(Bite);
}
