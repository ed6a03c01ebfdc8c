/*
 * Queues a step's contacts by phase, then tells both sides of each. `Post` records each side's
 * shape, owner and count of absences. `Deliver` empties the piles, exits first, and hands each
 * letter to `Tell` once from either side. `Tell` calls the collider's own object, then the body's
 * if that is another one.
 */
#include "platform/physics/simulation/contact_mail.h"

#include "platform/physics/collision.h"
#include "platform/physics/simulation/body.h"

namespace physics {
namespace {

// By phase.
constexpr std::array TriggerCalls{&Component::OnTriggerExit, &Component::OnTriggerEnter,
                                  &Component::OnTriggerStay};
constexpr std::array CollisionCalls{&Component::OnCollisionExit, &Component::OnCollisionEnter,
                                    &Component::OnCollisionStay};

Hook StayHook(const std::optional<Impact>& impact) {
    return impact ? Hook::CollisionStay : Hook::TriggerStay;
}

bool Listens(const Shape& shape, Hook hook) {
    return shape.collider.Self().Overrides(hook) || (shape.body && shape.body->Self().Overrides(hook));
}

}  // namespace

void ContactMail::Post(Phase phase, Shape& a, Shape& b, const std::optional<Impact>& impact) {
    // A stay that neither side overrides is dropped before it takes up room. Enters and exits are
    // queued regardless.
    if (phase == Phase::Stay && !Listens(a, StayHook(impact)) && !Listens(b, StayHook(impact))) return;
    letters[static_cast<size_t>(phase)].push_back({SideOf(a), SideOf(b), impact});
}

void ContactMail::Deliver() {
    for (Phase phase : {Phase::Exit, Phase::Enter, Phase::Stay}) {
        std::vector<Letter>& pile = letters[static_cast<size_t>(phase)];
        for (auto& [a, b, impact] : pile) {
            // A differing count means that the shape was switched off after the posting, perhaps
            // by an earlier call-back, so neither side is told.
            if (a.absences != a.shape->absences || b.absences != b.shape->absences) continue;
            Tell(phase, a, b.shape->collider, impact);
            // For `b` a normal of (0, 1, 0) becomes (0, -1, 0) and the velocity turns round too,
            // while the point stays.
            if (impact) impact = {impact->point, -impact->normal, -impact->relativeVelocity};
            Tell(phase, b, a.shape->collider, impact);
        }
        pile.clear();
    }
}

ContactMail::Side ContactMail::SideOf(Shape& shape) {
    return {&shape, shape.body ? &shape.body->Self() : &shape.collider.Self(), shape.absences};
}

void ContactMail::Tell(Phase phase, const Side& own, Collider& other, const std::optional<Impact>& impact) {
    Collider& collider = own.shape->collider;
    const auto tell = [&](Object& object) {
        if (phase == Phase::Stay) {
            if (!object.Overrides(StayHook(impact))) return;
            if (!impact) return object.SendHooked(Hook::TriggerStay, &Component::OnTriggerStay, other);
            return object.SendHooked(
                Hook::CollisionStay, &Component::OnCollisionStay,
                Collision{collider, other, impact->point, impact->normal, impact->relativeVelocity});
        }
        if (!impact) return object.Send(TriggerCalls[static_cast<size_t>(phase)], other);
        object.Send(CollisionCalls[static_cast<size_t>(phase)],
                    Collision{collider, other, impact->point, impact->normal, impact->relativeVelocity});
    };
    tell(collider.Self());
    // The owner is the collider's own object when there is no body or the body sits on that
    // object. It must not be told twice.
    if (own.owner != &collider.Self()) tell(*own.owner);
}

}  // namespace physics
