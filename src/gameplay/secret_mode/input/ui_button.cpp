/*
 * Keeps the set of fingers on the button and reports just its two edges, the first finger landing
 * and the last one leaving, first to the input manager and then to the button's own listeners.
 */
#include "gameplay/secret_mode/input/ui_button.h"

#include "gameplay/secret_mode/input/input_manager.h"

namespace secret_mode {

void UIButton::OnPointerDown(const Pointer& pointer) {
    const bool first = fingers.empty();
    fingers.insert(pointer.finger);
    if (first) Tell(true);
}

void UIButton::OnPointerUp(const Pointer& pointer) {
    // Erasing an unknown finger yields 0, so a finger that never landed here cannot send a
    // release.
    if (!fingers.erase(pointer.finger) || !fingers.empty()) return;
    Tell(false);
}

void UIButton::OnDisable() {
    if (fingers.empty()) return;
    fingers.clear();
    Tell(false);
}

void UIButton::Tell(bool pressed) {
    const Ref<InputManager> input = inputmanager ? inputmanager : InputManager::Instance;
    if (input)
        input->OnTouchScreenInputEvent(actionName, pressed ? BUTTONSTATE::PRESS : BUTTONSTATE::RELEASE);
    pressed ? OnPress.Raise() : OnRelease.Raise();
}

}  // namespace secret_mode
