// Limits where a widget and its children are drawn and touched: to its rectangle, or to everywhere else.
//
//     miniMap.Add<Mask>(Mask::Round);
//     spotlight.Add<Mask>(24).IsHole = true;  // with a dark child that covers the canvas
#pragma once

#include "platform/ui/widget_list.h"
#include "platform/ui/widget_part.h"

class Mask : public WidgetPart {
public:
    // As a radius, makes a circle of a square widget.
    static constexpr float Round = Infinity;

    explicit Mask(float cornerRadius = 0) : CornerRadius(cornerRadius) {}

    float CornerRadius;
    bool IsHole = false;

private:
    void Affect(PlacedWidget& placed) const override {
        placed.stencil = std::make_shared<Stencil>(placed.frame, CornerRadius, IsHole, placed.stencil);
    }
};
