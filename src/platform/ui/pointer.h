// How a component on a widget hears fingers. Buttons, sticks and pads implement it beside their base class,
// and so may any rule.
//
// A finger lands on the topmost widget that has a handler, or on an image or a text inside one, and stays
// with that widget wherever it moves. Every handler on the object hears it, at the start of the frame and at
// any time scale. Several fingers may be on one widget at once. Each down is followed by exactly one up or
// one cancel.
#pragma once

#include "platform/math/vector.h"

// All in screen points.
struct Pointer {
    int finger = 0;
    Vec2 position;
    Vec2 start;  // where it landed
    Vec2 delta;  // since the last call for this finger
};

enum class TouchResponse {
    Takes,
    Blocks,   // hears nothing, and nor does what is under it
    Ignores,  // as if there were no handler
};

class PointerHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerDrag(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    // Follows the up of a finger that left while over the widget.
    virtual void OnPointerClick(const Pointer&) {}
    // The finger was taken away: the widget was hidden, the handler disabled, or a scroll view took over.
    virtual void OnPointerCancel(const Pointer& pointer) { OnPointerUp(pointer); }

    // A handler that is disabled blocks.
    virtual TouchResponse Response() const { return TouchResponse::Takes; }
    // Whether a scroll view round it may take over a finger that starts to drag.
    virtual bool YieldsToScrolling() const { return false; }

protected:
    ~PointerHandler() = default;
};
