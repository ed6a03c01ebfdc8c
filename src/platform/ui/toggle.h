// A control that a click switches on and off. Of the toggles that share a group, one at most is on.
#pragma once

#include "platform/base/event.h"
#include "platform/ui/control.h"

class Toggle;

// It may sit on any object, shown or not.
class ToggleGroup : public EngineComponent {
public:
    // Otherwise a click on the one that is on leaves it on, and reports that again.
    bool AllowsNone = false;

    // Empty when all are off.
    Ref<Toggle> Chosen() const { return chosen; }

private:
    friend class Toggle;
    Ref<Toggle> chosen;
};

class Toggle : public Control {
public:
    // In a group, the one that goes off reports before the one that comes on.
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    // Reports a change.
    void SetOn(bool on) { Switch(on, true); }
    // Neither it nor the rest of its group reports.
    void SetOnSilently(bool on) { Switch(on, false); }

    Toggle& SetGroup(ToggleGroup& newGroup);
    // Shown exactly while it is on.
    Toggle& SetCheckMark(Object& mark);
    Ref<Object> CheckMark() const { return checkMark; }

    bool YieldsToScrolling() const override { return true; }
    void OnPointerClick(const Pointer&) override;

private:
    void Switch(bool on, bool report);

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Object> checkMark;
};
