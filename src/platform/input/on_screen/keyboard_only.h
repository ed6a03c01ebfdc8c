// Keeps its widget out of sight until a key has been pressed, so that a player with a touch screen never sees
// the key caps on the controls.
#pragma once

#include "platform/input/input.h"
#include "platform/ui/widget_list.h"
#include "platform/ui/widget_part.h"

class KeyboardOnly : public WidgetPart {
private:
    void Affect(PlacedWidget& placed) const override {
        if (!Input::HasUsedKeyboard()) placed.tint.a = 0;
    }
};
