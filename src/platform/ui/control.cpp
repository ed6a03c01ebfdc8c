/*
 * Turns a control's state into its answer to touches and the look of its placed widget.
 */
#include "platform/ui/control.h"

#include "platform/ui/widget_list.h"

TouchResponse Control::Response() const {
    return interactable ? TouchResponse::Takes : TouchResponse::Blocks;
}

void Control::Affect(PlacedWidget& placed) const {
    // Tested first, so a control disabled under a finger looks disabled, not pressed.
    if (!interactable) {
        placed.tint = placed.tint * DisabledTint;
    } else if (IsPressed()) {
        placed.tint = placed.tint * PressedTint;
        placed.drawnScale = PressedScale;
    }
}
