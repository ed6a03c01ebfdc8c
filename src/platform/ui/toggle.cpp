/*
 * Switches a toggle and keeps its group's `chosen` in step, with each change of `isOn` made in
 * `Switch`.
 */
#include "platform/ui/toggle.h"

#include <utility>

Toggle& Toggle::SetGroup(ToggleGroup& newGroup) {
    const bool wasOn = isOn;
    // Going off first clears the old group's `chosen`; coming on again then displaces the one that
    // the new group had.
    SetOnSilently(false);
    group = newGroup;
    SetOnSilently(wasOn);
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

void Toggle::Switch(bool on, bool report) {
    if (std::exchange(isOn, on) == on) return;
    if (checkMark) checkMark->SetActive(on);
    if (group && on) {
        // `chosen` names this toggle before the previous one goes off, so the nested call does not
        // clear it.
        if (const Ref<Toggle> previous = std::exchange(group->chosen, this)) previous->Switch(false, report);
    } else if (group && group->chosen.Ptr() == this) {
        group->chosen = {};
    }
    // A listener of the one that went off may have chosen yet another.
    if (report && on == isOn) OnValueChanged.Raise(on);
}
