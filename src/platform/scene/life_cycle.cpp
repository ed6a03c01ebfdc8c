/*
 * Decides when components are created, enabled, started, disabled and destroyed. Changes of
 * switches and activity end in `Reconcile`, which compares what a component should be with what it
 * is and makes the call-backs that are due. A newly enabled component waits in `unstarted` until
 * `StartPending`, and only then joins the rosters that `Run` steps through.
 */
#include "platform/scene/life_cycle.h"

#include "platform/scene/object.h"

void LifeCycle::EndBuild() {
    // Builds can nest, and only the outermost one releases the components. They are all unmarked
    // before the first is reconciled, so a call-back can already switch any other of them.
    if (--buildDepth > 0) return;
    std::vector<Component*> built = std::exchange(heldBack, {});
    for (Component* component : built) component->beingBuilt = false;
    // A builder that threw has left its objects half wired; running them would only bury the first error.
    if (std::uncaught_exceptions() > 0) return;
    Sort(built, true);
    for (Component* component : built) Reconcile(*component);
}

Object& LifeCycle::TakeHost() {
    if (!host) throw std::logic_error("a component was made without Object::Add");
    return *std::exchange(host, nullptr);
}

void LifeCycle::RefreshActivity(Object& object) {
    std::vector<Component*> affected;
    SpreadActivity(object, affected);
    Sort(affected, object.active);
    if (!object.active) {
        for (Component* component : affected) component->StopRoutines();
    }
    for (Component* component : affected) Reconcile(*component);
}

// All flags are set before any call-back runs, so each one sees the tree as it will be.
void LifeCycle::SpreadActivity(Object& object, std::vector<Component*>& affected) {
    const bool active = object.shown && (!object.parent || object.parent->active);
    // An object whose state does not change ends the descent: a hidden child stays inactive when
    // its parent is shown, and its whole subtree is left alone.
    if (std::exchange(object.active, active) == active) return;
    for (const auto& component : object.components) affected.push_back(component.get());
    for (Object* child : object.children) SpreadActivity(*child, affected);
}

void LifeCycle::Sort(std::vector<Component*>& components, bool builtInFirst) {
    std::ranges::sort(components, {}, [&](const Component* component) {
        // False sorts before true. With `builtInFirst`, a built-in component gives false and so
        // comes first; without it, the others do. Within each group the build order holds.
        return std::pair(component->builtIn != builtInFirst, component->serial);
    });
}

// Reads the switches afresh at each stage, since any call-back may have thrown them.
void LifeCycle::Reconcile(Component& component) {
    if (component.beingBuilt || component.ended) return;
    if (!component.created && component.self.active) {
        component.created = true;
        component.inOnCreate = true;
        Guarded(&component, [&] { component.OnCreate(); });
        component.inOnCreate = false;
    }
    // `OnCreate` may itself call `SetEnabled`, which comes back here. `inOnCreate` holds off
    // `OnEnable` until creation has returned.
    const bool shouldRun = component.enabled && component.self.active && !component.inOnCreate;
    if (shouldRun && !component.running) {
        Enable(component);
    } else if (!shouldRun && component.running) {
        Disable(component);
    }
}

void LifeCycle::Enable(Component& component) {
    component.running = true;
    if (component.started) {
        JoinSteps(component);
    } else {
        unstarted.push_back(component);
    }
    Guarded(&component, [&] { component.OnEnable(); });
}

void LifeCycle::Disable(Component& component) {
    component.running = false;
    for (Hook step : Steps) {
        // A component that has not started is in no roster yet, so there is nothing to remove.
        if (component.started && component.Overrides(step)) RosterOf(step).Remove(component);
    }
    Guarded(&component, [&] { component.OnDisable(); });
}

void LifeCycle::JoinSteps(Component& component) {
    for (Hook step : Steps) {
        if (component.Overrides(step)) RosterOf(step).Add(component);
    }
}

// Marking and filtering in one go makes a repeated or duplicate request harmless. All the
// components are disabled before the first `OnDestroy`, rules ahead of built-in ones.
void LifeCycle::End(std::vector<Component*> components) {
    std::erase_if(components, [](Component* component) { return std::exchange(component->ended, true); });
    Sort(components, false);
    for (Component* component : components) {
        if (component->running) Disable(*component);
    }
    for (Component* component : components) {
        if (component->created) Guarded(component, [&] { component->OnDestroy(); });
        component->StopRoutines();
    }
}

void LifeCycle::StartPending() {
    // By index: a start may enable more components, and they start in this pass too.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Ptr();
        // A component switched off and on before its start is listed twice, and `started` skips
        // the second entry. One that is off now is dropped, and `Enable` lists it again later.
        if (!component || !component->running || component->started) continue;
        component->started = true;
        JoinSteps(*component);
        Guarded(component, [&] { component->OnStart(); });
    }
    unstarted.clear();
}

void LifeCycle::Run(Hook step, void (Component::*callBack)()) {
    RosterOf(step).ForEach(
        [&](Component& component) { Guarded(&component, [&] { (component.*callBack)(); }); });
}
