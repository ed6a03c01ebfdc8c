// Turns the rectangles that graphics draw into the batches of an overlay: placed, tinted, masked, and joined
// for as long as the texture stays the same.
#pragma once

#include <span>

#include "platform/ui/drawing/atlas.h"
#include "platform/ui/drawing/stencil.h"

class OverlayWriter {
public:
    // `canvasScale` is the pixels to a unit of a widget at rest. What lies outside `view` is left out.
    OverlayWriter(Rect view, float canvasScale) : view(view), canvasScale(canvasScale) {}

    // Starts on a widget. False when none of it can show.
    bool Begin(const WidgetFrame& widgetFrame, Color widgetTint = {}, const Stencil* widgetStencil = nullptr);
    // Cuts what follows to a convex region of the widget. It is borrowed until this is called again.
    void KeepOnly(std::span<const HalfPlane> region) { kept = region; }

    // Boxes and points are the widget's local ones.
    void AddQuad(Rect box, const TexturePatch& patch, Color color);
    void AddPlain(Rect box, Color color);
    // `size` is that of an em and `outline` how far the shape is thickened, both in local units.
    void AddGlyph(Typeface face, uint32_t glyph, Vec2 pen, float size, Color color, float outline = 0);

    Overlay Finish() { return std::move(overlay); }

private:
    void AddPolygon(const TexturePtr& texture, const OverlayPolygon& polygon);

    Rect view;
    float canvasScale;
    Overlay overlay;

    WidgetFrame frame;
    Color tint;
    const Stencil* stencil = nullptr;
    std::span<const HalfPlane> kept;
    bool atRest = false;  // upright and unscaled, so glyphs can sit on whole pixels
    OverlayPolygon quad;  // reused
};
