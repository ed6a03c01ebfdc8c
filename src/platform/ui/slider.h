// A number within a range, shown as a bar that fills from the left. A finger can set it, unless it only shows
// progress or a charge.
#pragma once

#include "platform/base/event.h"
#include "platform/ui/control.h"

class Slider : public Control {
public:
    Slider() { PressedScale = 1; }

    Event<float> OnValueChanged;
    // Touches pass through it.
    bool ShowsOnly = false;

    float Value() const { return value; }
    // Kept within the range. Reports a change.
    void SetValue(float newValue);
    float Min() const { return min; }
    float Max() const { return max; }
    // 0..1 until it is set.
    Slider& SetRange(float newMin, float newMax);

    // Spans its parent from the left up to the value.
    Slider& SetFill(Widget& widget);
    // Keeps its size and rides along the middle of its parent. A finger is measured along that parent too.
    Slider& SetHandle(Widget& widget);

    TouchResponse Response() const override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;

private:
    void PlaceParts();

    float min = 0;
    float max = 1;
    float value = 0;
    Ref<Widget> fill;
    Ref<Widget> handle;
};
