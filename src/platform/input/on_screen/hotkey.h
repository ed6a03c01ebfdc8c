// Gives a key to the control on its widget: a button, a toggle or a `TouchButton`. The key is a finger that
// lands when it goes down and lifts when it comes up, so it acts only while the control could be touched,
// and is taken away, with no click, once the control no longer could.
//
//     pause.Add<Hotkey>("Escape");
//
// Of several controls with one key that could all be touched, the one built last gets it.
#pragma once

#include "platform/input/key_code.h"
#include "platform/scene/component.h"

class Hotkey : public EngineComponent {
public:
    explicit Hotkey(KeyCode key) : Key(key) {}

    KeyCode Key;

private:
    void OnEnable() override;
    void OnDisable() override;
};

namespace hotkeys {
// For the runtime, after the real fingers have been routed.
void RouteKeys();
}  // namespace hotkeys
