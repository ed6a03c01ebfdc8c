// Fades a widget with all its children, or lets touches through them. Rules use it to put a whole overlay
// aside without hiding it, which would stop its routines.
#pragma once

#include "platform/ui/widget_list.h"
#include "platform/ui/widget_part.h"

class CanvasGroup : public WidgetPart {
public:
    // At 0 the group is neither drawn nor touched.
    float Alpha = 1;
    bool BlocksTouches = true;

private:
    void Affect(PlacedWidget& placed) const override {
        placed.tint.a *= Clamp01(Alpha);
        if (!BlocksTouches) placed.touchable = false;
    }
};
