// What sticks and pads have in common: two named axes, one finger at a time, and four keys that stand in for
// the finger while the control could be touched.
#pragma once

#include "platform/input/key_code.h"
#include "platform/input/on_screen/on_screen_control.h"

struct AxisNames {
    std::string x;
    std::string y;
};

struct DirectionKeys {
    KeyCode up;
    KeyCode left;
    KeyCode down;
    KeyCode right;
};

class TwoAxisControl : public OnScreenControl {
public:
    DirectionKeys Keys;

    // Both axes, as `Controls::Axis` would read them now.
    virtual Vec2 Value() const = 0;

protected:
    explicit TwoAxisControl(AxisNames axes) : axes(std::move(axes)) {}

    // Of length 1, or zero.
    Vec2 KeyDirection() const;

    std::optional<int> finger;

private:
    bool Publishes(std::string_view name) const override { return name == axes.x || name == axes.y; }
    std::optional<float> Reading(std::string_view name) const override {
        return name == axes.x ? Value().x : Value().y;
    }

    AxisNames axes;
};
