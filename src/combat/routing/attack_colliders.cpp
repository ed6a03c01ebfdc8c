/*
 * Turns contacts into blows for `routing::Route`; each class supplies only its amount and family
 * tag, while `Strike` keeps the one-hit rule.
 */
#include "combat/routing/attack_colliders.h"

#include "core/tags.h"
#include "platform/physics/collider.h"

using routing::Blow;
using routing::Contact;
using routing::Router;

void OneShotCollider::Strike(Collider& other, Contact contact) {
    if (Once) return;
    const char* family = FamilyTag();
    if (family && !Self().HasTag(family)) return;
    // Only a routed blow uses up the activation. A smash entering a dragon routes nothing, so
    // `Once` stays false and the following stay contact deals the 2000.
    if (routing::Route(other.Self(), BlowOf(contact))) Once = true;
}

// The only blow here with a push; the routes scale the throw by `kickStrength`.
Blow KickCollider::BlowOf(Contact contact) const {
    return {.router = Router::Kick, .amount = KickDamage, .contact = contact, .kickStrength = KickStrength};
}
const char* KickCollider::FamilyTag() const { return tags::KickCollider; }

Blow SmashCollider::BlowOf(Contact contact) const {
    return {.router = Router::Smash, .amount = SmashDamage, .contact = contact};
}
const char* SmashCollider::FamilyTag() const { return tags::SmashCollider; }

Blow EnergyCollider::BlowOf(Contact contact) const {
    return {.router = Router::Energy, .amount = EnergyDamage, .contact = contact};
}
const char* EnergyCollider::FamilyTag() const { return tags::EnergyCollider; }

Blow RoarAttackDamage::BlowOf(Contact contact) const {
    return {.router = Router::Roar, .amount = Damage, .contact = contact};
}
