// The secret mode's on-screen stick. A finger on its widget drags `handle` up to `radius` from the centre,
// and every frame that it is held the stick tells `inputmanager` the offset as a direction of length 1 at
// most. Letting go tells it once that the stick is at rest, at once, so the hero stops where the thumb lifts;
// the handle then glides home at `autoReturnSpeed`.
//
//     auto& stick = AddWidget(controls, "Joystick").Pin(anchor::BottomLeft, {60, 60}, {220, 220})
//                       .Add<secret_mode::UIJoystick>();
//     stick.handle = ...; stick.inputmanager = input;
#pragma once

#include <optional>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

class Widget;

namespace secret_mode {

class InputManager;

class UIJoystick : public Component, public PointerHandler {
public:
    // The knob, a child of this widget, moved by its offset.
    Ref<Widget> handle;
    // The knob's travel, in canvas units.
    float radius = 40;
    // How fast the knob goes home: the share of the way left that it covers in a second.
    float autoReturnSpeed = 8;
    // The share of the travel that reads as at rest, so a thumb that lands off centre does not creep.
    float deadZone = .15f;
    // Without it the knob stays where it was let go, and the stick keeps pushing.
    bool returnToStartPos = true;
    // The widget that the finger is measured in; its own when empty.
    Ref<Widget> parentRect;
    // The scene's when empty.
    Ref<InputManager> inputmanager;

    // Where the knob is, within -1..1 on each axis.
    Vec2 Direction() const;
    bool IsHeld() const { return finger.has_value(); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void OnDisable() override;
    void OnUpdate() override;
    void Follow(Vec2 screenPoint);
    void Tell(Vec2 direction) const;

    std::optional<int> finger;
    Vec2 offset;  // of the knob, in canvas units
    bool resting = true;
};

}  // namespace secret_mode
