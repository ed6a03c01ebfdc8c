// The base of whatever is pressed: buttons, toggles, sliders. It shows its state on its widget and all
// children, so content need draw only one: smaller and darker while pressed, grey and faint while it is not
// interactable.
#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/widget_part.h"

class Control : public WidgetPart, public PointerHandler {
public:
    float PressedScale = 0.94f;
    Color PressedTint{0.75f, 0.75f, 0.75f};
    Color DisabledTint{0.6f, 0.6f, 0.6f, 0.55f};

    // One that is not interactable still keeps touches from what is under it.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    bool IsPressed() const { return fingers > 0; }

    // An override calls these too.
    void OnPointerDown(const Pointer&) override { ++fingers; }
    void OnPointerUp(const Pointer&) override { --fingers; }

    TouchResponse Response() const override;

protected:
    Control() = default;

private:
    void Affect(PlacedWidget& placed) const override;

    bool interactable = true;
    int fingers = 0;
};
