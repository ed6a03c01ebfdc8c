#include "platform/ui/toggle.h"

#include <utility>

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    Switch(on);
    // A listener of the one that went off may have chosen yet another.
    if (on == isOn) OnValueChanged.Raise(on);
}

Toggle& Toggle::SetGroup(ToggleGroup& newGroup) {
    const bool wasOn = isOn;
    Switch(false);
    group = newGroup;
    Switch(wasOn);
    return *this;
}

Toggle& Toggle::SetCheckMark(Object& mark) {
    checkMark = mark;
    mark.SetActive(isOn);
    return *this;
}

void Toggle::OnPointerClick(const Pointer&) {
    if (isOn && group && !group->AllowsNone) return OnValueChanged.Raise(true);
    SetOn(!isOn);
}

void Toggle::Switch(bool on) {
    if (std::exchange(isOn, on) == on) return;
    if (checkMark) checkMark->SetActive(on);
    if (!group) return;
    if (on) {
        if (const Ref<Toggle> previous = std::exchange(group->chosen, this)) previous->SetOn(false);
    } else if (group->chosen.Ptr() == this) {
        group->chosen = {};
    }
}
