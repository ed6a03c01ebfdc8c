/*
 * Schedules delayed calls for components, and cancels a pending one where a new showing or count
 * must start afresh.
 */
#include "core/utilities/delays.h"

#include "platform/base/time.h"
#include "platform/scene/find.h"
#include "platform/scene/spawn.h"

namespace {

constexpr float DuckSeconds = 5;
constexpr float DuckSpeed = 1;
constexpr float IconDelay = 2;

}  // namespace

void AutoDestroy::OnStart() { DestroyAfter(Self(), DestroyTime); }

void DeactiveDelay::OnDisable() {
    // Left pending, the call would cut the next showing short.
    CancelCall(&Component::Hide);
    // With 3 at creation and 8 set later, one showing lasts 8 s and the next 3 s again.
    LifeTime = _LifeTime;
}

// Set in the constructor, before OnCreate copies LifeTime as the value to return to.
DuckController::DuckController() { LifeTime = DuckSeconds; }

void DuckController::OnUpdate() { Self().Move(axis::Forward * DuckSpeed * Time::Delta()); }

void DelayActiveObj::OnEnable() {
    // Drops a count left from an earlier enabling, so that the new one runs for the full
    // ActiveTime.
    CancelCall(&DelayActiveObj::HandOver);
    CallAfter(ActiveTime, &DelayActiveObj::HandOver);
}

void DelayActiveObj::HandOver() {
    BuyIntro_Panel->Hide();
    UsercontrolMaps->Hide();
    OnCutSceneDue.Raise();
}

void FindIcon::FindObject() { CallAfter(IconDelay, &FindIcon::ShowIcon); }

void FindIcon::ShowIcon() {
    // The search happens when the delay is over, not at the request, so the enemy may appear
    // during those 2 s.
    if (const Ref<Object> enemy = FindWithTag(EnemyIconTag)) enemy->Child(ChildIndex)->Show();
}
