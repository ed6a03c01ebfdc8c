// A component whose call-backs a test fills in, and which writes its life into a shared diary.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/object.h"

using Diary = std::vector<std::string>;

// Each life-cycle override hands its word and its call-back to one helper, which writes to the
// diary, if there is one, and then runs the call-back, if one is set.
class Probe : public Component {
public:
    Probe() = default;
    // The diary is kept by address, so it must outlive the probe, whose OnDestroy still writes to
    // it.
    Probe(std::string name, Diary& diary) : name(std::move(name)), diary(&diary) {}

    std::function<void()> onCreate, onEnable, onStart, onPhysicsStep, onUpdate, onLateUpdate, onDisable,
        onDestroy;

private:
    void OnCreate() override { Note("create", onCreate); }
    void OnEnable() override { Note("enable", onEnable); }
    void OnStart() override { Note("start", onStart); }
    void OnPhysicsStep() override { Note("physics", onPhysicsStep); }
    void OnUpdate() override { Note("update", onUpdate); }
    void OnLateUpdate() override { Note("late", onLateUpdate); }
    void OnDisable() override { Note("disable", onDisable); }
    void OnDestroy() override { Note("destroy", onDestroy); }

    void Note(const std::string& what, const std::function<void()>& action) {
        // Written before the action runs, so entries that the action causes come after this one; a
        // probe named "a" writes "a create".
        if (diary) diary->push_back(name + " " + what);
        // Calling an empty std::function would throw.
        if (action) action();
    }

    std::string name;
    Diary* diary = nullptr;
};
