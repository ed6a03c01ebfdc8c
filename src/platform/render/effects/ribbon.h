// A strip along a run of points: the look and the geometry that lines and trails share.
#pragma once

#include "platform/math/curve.h"
#include "platform/render/drawable.h"

// The curves run from 0 at the first point to 1 at the last, and are read only at the points. So does the
// texture's first coordinate; its second runs across.
struct RibbonStyle {
    MaterialPtr material;
    Curve width = 0.1f;  // metres, whatever the object's scale
    Gradient color = colors::White;
    // It lies face up, like a route on a road, instead of turning to the camera.
    bool flat = false;
};

// For `LineRenderer` and `TrailRenderer`.
class Ribbon {
public:
    explicit Ribbon(const RibbonStyle& style) : style(style) {}

    // In the world. `along` is where the style is read, 0..1.
    void Add(Vec3 point, float along);

    Bounds WorldBounds() const;
    void Draw(DrawQueue& queue) const;

private:
    struct Knot {
        Vec3 point;
        float along;
    };

    Vec3 Across(size_t index, Vec3 eye) const;

    const RibbonStyle& style;
    std::vector<Knot> knots;
};
