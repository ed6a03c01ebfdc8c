// Takes components through their life and runs their steps. For the scene folder and the runtime only.
#pragma once

#include <array>
#include <vector>

#include "platform/base/per_run.h"
#include "platform/scene/component.h"
#include "platform/scene/roster.h"

class LifeCycle {
public:
    static LifeCycle& Get() { return PerRun<LifeCycle>(); }

    // Builds nest. Components added during one are held back until the outermost ends.
    void BeginBuild() { ++buildDepth; }
    void EndBuild();
    void Built(Component& component) { heldBack.push_back(&component); }
    uint64_t NextSerial() { return ++lastSerial; }

    // Passes an object to the constructor of its next component.
    void SetHost(Object& object) { host = &object; }
    Object& TakeHost();

    // After an object's switch or parent has changed.
    void RefreshActivity(Object& object);
    // Creates, enables or disables a component, as its switches ask.
    void Reconcile(Component& component);
    // Disables them all, then tells them all that they are destroyed. They stay in memory.
    void End(std::vector<Component*> components);

    void StartPending();
    void RunPhysicsSteps() { Run(Hook::PhysicsStep, &Component::OnPhysicsStep); }
    void RunUpdates() { Run(Hook::Update, &Component::OnUpdate); }
    void RunLateUpdates() { Run(Hook::LateUpdate, &Component::OnLateUpdate); }

private:
    static constexpr std::array Steps{Hook::Update, Hook::PhysicsStep, Hook::LateUpdate};

    static void SpreadActivity(Object& object, std::vector<Component*>& affected);
    static void Sort(std::vector<Component*>& components, bool builtInFirst);
    void Enable(Component& component);
    void Disable(Component& component);
    void JoinSteps(Component& component);
    Roster<Component>& RosterOf(Hook step) { return rosters[static_cast<size_t>(step)]; }
    void Run(Hook step, void (Component::*callBack)());

    int buildDepth = 0;
    uint64_t lastSerial = 0;
    Object* host = nullptr;
    std::vector<Component*> heldBack;
    std::vector<Ref<Component>> unstarted;
    std::array<Roster<Component>, Steps.size()> rosters;
};

// Holds back every component that is added while it lasts, so that a build is wired whole before any of it
// runs.
class BuildScope {
public:
    BuildScope() { LifeCycle::Get().BeginBuild(); }
    BuildScope(const BuildScope&) = delete;
    ~BuildScope() noexcept(false) { LifeCycle::Get().EndBuild(); }
};
