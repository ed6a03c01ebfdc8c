// A line through points that a rule sets: a beam, a rope, a route. With fewer than two it draws nothing.
//
//     line->Points = {muzzle, hit.point};
#pragma once

#include "platform/render/effects/ribbon.h"

class LineRenderer : public Drawable {
public:
    explicit LineRenderer(RibbonStyle style = {}) : Style(std::move(style)) {}

    RibbonStyle Style;
    std::vector<Vec3> Points;
    // The points are in its object's space, not the world's.
    bool Local = false;

    Bounds WorldBounds() const override { return Lay().WorldBounds(); }
    void Draw(DrawQueue& queue) const override { Lay().Draw(queue); }

private:
    Ribbon Lay() const;
};
