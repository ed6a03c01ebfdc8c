#include "combat/specials/elements/elemental_hit.h"

#include <algorithm>

#include "character/health/hitable.h"
#include "combat/routing/damage_routes.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/base/time.h"
#include "platform/kits/shooter/shot_receiver.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/spawn.h"

namespace Zorvik {

namespace {

// The object with a health that takes the blow: the collider's own, or the nearest above it.
Object* ReceiverOf(Object& touched) {
    for (Object* object = &touched; object; object = object->Parent().Ptr()) {
        if (object->Get<IHitable>() || object->Get<ShotReceiver>()) return object;
    }
    return nullptr;
}

bool IsHero(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent().Ptr()) {
        if (at->HasTag(tags::Player)) return true;
    }
    return false;
}

// Range spheres and zones only say that something is near; they are no body to burn.
bool IsBody(const Collider& other) { return other.GetLayer() != layers::Zone && !IsHero(other.Self()); }

}  // namespace

void ElementalHit::OnEnable() { burnt.clear(); }

void ElementalHit::OnTriggerEnter(Collider& other) {
    Object& touched = other.Self();
    if (!IsBody(other)) return;
    const bool hurt = Burn(touched, &other, touched.Position());
    if (endsOnContact && (hurt || !other.IsTrigger())) Burst(Self().Position());
}

void ElementalHit::OnTriggerStay(Collider& other) {
    if (rehitSeconds > 0 && IsBody(other)) Burn(other.Self(), &other, other.Self().Position());
}

void ElementalHit::OnParticleCollision(Object& other) {
    if (!IsHero(other)) Burn(other, nullptr, other.Position());
}

bool ElementalHit::MayBurn(const Object& receiver) const {
    const auto last =
        std::ranges::find_if(burnt, [&](const Burnt& entry) { return entry.target.Ptr() == &receiver; });
    if (last == burnt.end()) return true;
    return rehitSeconds > 0 && Time::Now() - last->at >= rehitSeconds;
}

// A health of the game's contract takes it first; the others go by the tag road of bursts, and what that
// road does not know hears a bullet's "OnHit".
bool ElementalHit::Burn(Object& target, Collider* collider, Vec3 point) {
    Object* receiver = ReceiverOf(target);
    Object& struck = receiver ? *receiver : target;
    if (!MayBurn(struck)) return false;
    const routing::Blow blow{.router = routing::Router::Explosion,
                             .amount = static_cast<int>(damage),
                             .contact = routing::Contact::Trigger};
    const Ref<IHitable> health = receiver ? receiver->Get<IHitable>() : Ref<IHitable>();
    if (health) {
        health->ApplyDamage(damage, isFire);
    } else if (!routing::Route(struck, blow)) {
        if (!receiver) return false;
        RaycastHit hit;
        if (collider) hit.collider = *collider;
        hit.point = point;
        receiver->Send(&ShotReceiver::OnHit, hit);
    }
    std::erase_if(burnt, [&](const Burnt& entry) { return !entry.target || entry.target.Ptr() == &struck; });
    burnt.push_back({struck, Time::Now()});
    return true;
}

void ElementalHit::Burst(Vec3 point) {
    if (burst) Spawn(burst, point, Self().Rotation());
    Self().Hide();
}

}  // namespace Zorvik
