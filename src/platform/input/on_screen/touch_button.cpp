/*
 * Counts the fingers on the widget, so that only the first one down holds the name and only the
 * last one up releases it.
 */
#include "platform/input/on_screen/touch_button.h"

#include "platform/scene/find.h"

void TouchButton::disableButtonAxis() {
    for (const Ref<TouchButton>& button : FindAllComponents<TouchButton>()) button->LetGo();
}

void TouchButton::LetGo() {
    if (!IsPressed()) return;
    // Cleared before OnRelease is raised, so a handler that calls LetGo again returns at once.
    fingers.clear();
    control_registry::Unhold(name, push);
    OnRelease.Raise();
}

void TouchButton::OnPointerDown(const Pointer& pointer) {
    fingers.insert(pointer.finger);
    if (fingers.size() > 1) return;
    control_registry::Hold(name, push);
    OnPress.Raise();
}

void TouchButton::OnPointerUp(const Pointer& pointer) {
    if (fingers == std::set{pointer.finger}) return LetGo();
    fingers.erase(pointer.finger);
}
