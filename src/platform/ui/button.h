// A widget that can be clicked: a finger lands on it and leaves while still over it.
//
//     close.Add<Button>().OnClick.Bind(panel, &Object::Hide);
#pragma once

#include "platform/base/event.h"
#include "platform/ui/control.h"

class Button : public Control {
public:
    Event<> OnClick;

    bool YieldsToScrolling() const override { return true; }
    void OnPointerClick(const Pointer&) override { OnClick.Raise(); }
};
