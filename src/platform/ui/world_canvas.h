// The root of a tree of widgets that stands in the scene, such as the health bar over an enemy. Cameras draw
// it like any other thing on its layer, centred on its object. It cannot be touched.
//
//     bar.Add<WorldCanvas>(Vec2(120, 14));
//     health.HealthBar = AddWidget(bar, "Fill").Add<Image>(palette::Red);
#pragma once

#include "platform/render/drawable.h"
#include "platform/ui/canvas.h"

class WorldCanvas : public Drawable, public CanvasRoot {
public:
    explicit WorldCanvas(Vec2 size);

    // In canvas units.
    Vec2 Size;
    float UnitsPerMetre = 100;
    // Otherwise it turns with its object, and reads rightly from behind that, looking along its forward axis.
    bool FacesCamera = true;

    WidgetFrame RootFrame() const override { return {.size = Size}; }
    Bounds WorldBounds() const override;
    void Draw(DrawQueue& queue) const override;
};
