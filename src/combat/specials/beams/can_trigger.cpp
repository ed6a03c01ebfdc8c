#include "combat/specials/beams/can_trigger.h"

#include "combat/routing/damage_routes.h"
#include "combat/specials/beams/enemy_attrection_effect.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/kits/character_ai/character_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "world/enemies/enemy_vehicle_ai.h"
#include "world/waypoints/character_navigation_controller.h"
#include "world/waypoints/way_point_navigator.h"

namespace {

template <class T>
void Switch(const Object& target, bool on) {
    if (const Ref<T> found = target.Get<T>()) found->SetEnabled(on);
}

}  // namespace

bool CanTrigger::IsSeizable(const Object& target) {
    for (const char* tag : {tags::BossEnemy, tags::Dragon, tags::Enemy, tags::TrafficCar, tags::NPC})
        if (target.HasTag(tag)) return true;
    return false;
}

void CanTrigger::OnTriggerEnter(Collider& other) {
    if (!UseOnTrigger || !IsSeizable(other.Self())) return;
    Seize(other.Self());
}

void CanTrigger::Seize(Object& target) {
    if (EnemyPosition)
        target.SetPosition(MoveTowards(EnemyPosition->Position(), target.Position(), Speed * Time::Delta()));
    Freeze(target);
    if (target.IsActive()) {
        Component& host = runner ? *runner : *this;
        host.StartRoutine(PullFlingAndHurt(this, target));
    }
    CurrentEnemy = target;
    UseOnTrigger = false;
}

// Held still: no mind, no legs, no wheels. The target's own reset brings them back, the boss's the damage.
void CanTrigger::Freeze(Object& target) {
    if (const Ref<CharacterAI> mind = target.Get<CharacterAI>()) {
        mind->CurrentTarget = {};
        mind->Disable();
    }
    Switch<NavAgent>(target, false);
    Switch<Animator>(target, false);
    Switch<WayPointNavigator>(target, false);
    Switch<CharacterNavigationController>(target, false);
    Switch<EnemyHelicopterAI>(target, false);
}

// Each step waits a second of game time; a target that is gone or put away meanwhile ends it early.
Routine CanTrigger::PullFlingAndHurt(Ref<CanTrigger> pull, Ref<Object> target) {
    if (pull->EnergyPartical) pull->EnergyPartical->Show();
    co_await Seconds(StepSeconds);
    if (!pull) co_return;
    if (!target || !target->IsActive()) {
        pull->EndPull();
        co_return;
    }
    pull->Fling(*target);
    co_await Seconds(StepSeconds);
    if (!pull || !target || !target->IsActive()) co_return;
    pull->Hurt(*target);
    co_await Seconds(StepSeconds);
    if (!target) co_return;
    if (const Ref<EnemyAttrectionEffect> glow = target->Get<EnemyAttrectionEffect>()) glow->Effect(false);
}

void CanTrigger::Fling(Object& target) const {
    if (const Ref<Rigidbody> body = target.Get<Rigidbody>()) {
        body->SetKinematic(false);
        body->AddForce(Self().Forward() * static_cast<float>(ForceSpeed), ForceMode::Impulse);
    }
    // Also for a target without a body, or the pull would glow on after it.
    EndPull();
    if (const Ref<EnemyAttrectionEffect> glow = target.Get<EnemyAttrectionEffect>()) glow->Effect(true);
}

// The attraction's road gives the boss its mind and legs back first, and its own amount.
void CanTrigger::Hurt(Object& target) const {
    routing::Route(
        target,
        {.router = routing::Router::Attraction, .amount = Damage, .contact = routing::Contact::Trigger});
}

void CanTrigger::EndPull() const {
    if (EnergyPartical) EnergyPartical->Hide();
}
