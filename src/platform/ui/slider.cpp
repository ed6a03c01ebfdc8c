/*
 * Holds a number within a range and keeps the fill and the handle in step with it. Fingers and
 * code both go through SetValue, which limits the value, moves the parts and then reports, so
 * listeners see parts already in place.
 */
#include "platform/ui/slider.h"

#include <utility>

void Slider::SetValue(float newValue) {
    // Written so that what is not a number becomes the minimum.
    newValue = newValue > min ? std::min(newValue, max) : min;
    if (std::exchange(value, newValue) == newValue) return;
    PlaceParts();
    OnValueChanged.Raise(value);
}

Slider& Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = std::max(newMin, newMax);
    // The parts move even if the value stays: 5 is halfway in 0..10 but a quarter in 0..20.
    // SetValue then reports if the new range forces a change.
    PlaceParts();
    SetValue(value);
    return *this;
}

Slider& Slider::SetFill(Widget& widget) {
    fill = widget;
    PlaceParts();
    return *this;
}

Slider& Slider::SetHandle(Widget& widget) {
    handle = widget;
    PlaceParts();
    return *this;
}

TouchResponse Slider::Response() const { return ShowsOnly ? TouchResponse::Ignores : Control::Response(); }

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    // A press counts as a drag, so the value jumps to the finger at once.
    OnPointerDrag(pointer);
}

void Slider::OnPointerDrag(const Pointer& pointer) {
    const WidgetFrame track = Widget::FrameOf(handle ? *handle->Self().Parent() : Self());
    // On a track 200 wide with a range of 0..10, a finger at 50 gives 2.5.
    SetValue(Lerp(min, max, InverseLerp(0, track.size.x, track.ToLocal(pointer.position).x)));
}

void Slider::PlaceParts() {
    const float share = InverseLerp(min, max, value);
    if (fill) fill->Span({{0, 0}, {share, 1}});
    if (handle) handle->Pin({share, 0.5f}, {}, handle->Size()).SetPivot(anchor::Center);
}
