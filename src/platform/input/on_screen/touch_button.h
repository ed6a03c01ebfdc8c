// Holds a named button, and pushes the axis of that name, while a finger is on its widget. It may share the
// widget with a `Button`, which gives it a pressed look; each is switched off by itself. To let touches
// through both, add a `CanvasGroup` that does not block them.
//
//     jump.Add<TouchButton>("Jump");
//     dive.Add<TouchButton>("UpDown", -1.f);
#pragma once

#include <set>

#include "platform/base/event.h"
#include "platform/input/on_screen/on_screen_control.h"

class TouchButton : public OnScreenControl {
public:
    explicit TouchButton(std::string name, float push = 1) : name(std::move(name)), push(push) {}

    // Each press is followed by one release, also when the button is hidden under the finger.
    Event<> OnPress;
    Event<> OnRelease;

    // Every button lets go. Unlike `Controls::ReleaseAll`, it leaves sticks and pads alone.
    static void disableButtonAxis();

    bool IsPressed() const { return !fingers.empty(); }
    void LetGo() override;

private:
    bool Publishes(std::string_view wanted) const override { return wanted == name; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    std::string name;
    float push;
    std::set<int> fingers;
};
