// An on-screen button of the secret mode: a finger landing on its widget presses its action ("Punch",
// "Kick", "Jump", "Defend", "Run", "Throw"), and the last finger leaving releases it, through
// `InputManager::OnTouchScreenInputEvent`. It hears fingers only, never keys: the keyboard reaches the same
// actions through the input manager's own bindings, so one key press is never two.
//
//     auto& punch = object.Add<secret_mode::UIButton>("Punch");
//     punch.inputmanager = input;
#pragma once

#include <set>
#include <string>

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace secret_mode {

class InputManager;

class UIButton : public Component, public PointerHandler {
public:
    explicit UIButton(std::string action = {}) : actionName(std::move(action)) {}

    std::string actionName;
    // The scene's when empty.
    Ref<InputManager> inputmanager;
    // For the looks and sounds that content adds.
    Event<> OnPress;
    Event<> OnRelease;

    bool IsPressed() const { return !fingers.empty(); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    // A button hidden under a finger lets go, so the hero does not defend for ever.
    void OnDisable() override;
    void Tell(bool pressed);

    std::set<int> fingers;
};

}  // namespace secret_mode
