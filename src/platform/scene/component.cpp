/*
 * Passes a component's calls on to its object, to the life cycle and to the routine runner. The
 * component itself holds only flags, which the life cycle compares to decide which call-backs are
 * due.
 */
#include "platform/scene/component.h"

#include "platform/base/log.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/object.h"
#include "platform/scene/routine_runner.h"

Component::Component() : self(LifeCycle::Get().TakeHost()), serial(LifeCycle::Get().NextSerial()) {}

bool Component::HasTag(std::string_view tag) const { return self.HasTag(tag); }
Vec3 Component::Position() const { return self.Position(); }
void Component::Show() { self.Show(); }
void Component::Hide() { self.Hide(); }
void Component::SetActive(bool active) { self.SetActive(active); }

// Before creation only the flag is noted; the life cycle reads it when the object first becomes
// active.
void Component::SetEnabled(bool on) {
    enabled = on;
    if (created) LifeCycle::Get().Reconcile(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!self.IsActive() || ended) {
        Log::Error("{}: started a routine while inactive", Describe());
        return {};
    }
    hasRoutines = true;
    return routine_runner::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { routine_runner::Stop(id); }

void Component::StopRoutines() {
    // The flag spares the runner a search for components that have started no routine since the
    // last stop.
    if (std::exchange(hasRoutines, false)) routine_runner::StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineId id) const { return routine_runner::IsRunning(id); }

std::string Component::Describe() const { return Tracked::Describe() + " on " + self.Path(); }

void EngineComponent::WatchMoves(bool watch) {
    // Only a real change is counted, so switching it on twice adds one watcher, not two.
    if (std::exchange(watching, watch) != watch) Self().CountWatchers(watch ? 1 : -1);
}
