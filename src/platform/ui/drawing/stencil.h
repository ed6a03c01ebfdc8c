// The shape of a mask on the screen, with those of the masks round it. It decides both what is drawn and what
// is touched.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/drawing/clipping.h"
#include "platform/ui/widget_frame.h"

class Stencil {
public:
    using Take = std::function<void(OverlayPolygon)>;

    Stencil(const WidgetFrame& frame, float cornerRadius, bool isHole, std::shared_ptr<const Stencil> outer);

    bool Lets(Vec2 screenPoint) const;
    // The part of `screenRect` that may show; a hole takes nothing off.
    Rect Trim(Rect screenRect) const;
    // Hands over the pieces of `polygon` that show.
    void Cut(OverlayPolygon polygon, const Take& take) const;

private:
    void CutBeyond(size_t index, const OverlayPolygon& polygon, const Take& take) const;

    std::vector<HalfPlane> edges;
    Rect bounds;
    float feather = 0;  // pixels inside the edge over which a curve fades
    bool isHole;
    std::shared_ptr<const Stencil> outer;
};
