#include "combat/specials/elements/elemental_hit.h"

#include <algorithm>

#include "character/health/hitable.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/base/time.h"
#include "platform/kits/shooter/shot_receiver.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/spawn.h"

namespace Zorvik {

namespace {

// The object that takes the blow: the collider's own, or the nearest above it with a health.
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

bool ElementalHit::Burn(Object& target, Collider* collider, Vec3 point) {
    Object* receiver = ReceiverOf(target);
    if (!receiver || !MayBurn(*receiver)) return false;
    std::erase_if(burnt, [&](const Burnt& entry) { return !entry.target || entry.target.Ptr() == receiver; });
    burnt.push_back({*receiver, Time::Now()});
    if (const Ref<IHitable> health = receiver->Get<IHitable>()) {
        health->ApplyDamage(damage, isFire);
    } else {
        RaycastHit hit;
        if (collider) hit.collider = *collider;
        hit.point = point;
        receiver->Send(&ShotReceiver::OnHit, hit);
    }
    return true;
}

void ElementalHit::Burst(Vec3 point) {
    if (burst) Spawn(burst, point, Self().Rotation());
    Self().Hide();
}

}  // namespace Zorvik
