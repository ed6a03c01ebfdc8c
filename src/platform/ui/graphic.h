// What images and texts have in common: a colour, and a say in whether touches pass. Disabling one stops it
// being drawn and leaves its children as they are.
#pragma once

#include "platform/ui/widget_part.h"

class Graphic : public WidgetPart {
public:
    // Touches pass through a graphic unless it belongs to a control or this is set, as on a panel or the
    // backdrop of a dialog.
    bool BlocksTouches = false;

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    void SetAlpha(float alpha) { color.a = alpha; }

protected:
    explicit Graphic(Color color) : color(color) {}

private:
    void Affect(PlacedWidget& placed) const override;

    Color color;
};
