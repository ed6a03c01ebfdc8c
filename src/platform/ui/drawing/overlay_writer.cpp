/*
 * Turns boxes in a widget's local units into triangles on the screen. `Begin` sets the frame, tint
 * and stencil for the calls after it. Plain boxes and glyphs choose their texture, then go through
 * `AddQuad`, which drops what cannot show, cuts the rest and passes it on. Pieces join the last
 * batch only, which keeps the drawing order.
 */
#include "platform/ui/drawing/overlay_writer.h"

#include "platform/ui/anchor.h"

namespace {

// Larger glyphs are stretched.
constexpr float LargestEm = 320;
// While a text grows or turns, its glyphs come in this many sizes to each doubling.
constexpr float MovingSizesPerOctave = 3;
// Smaller letters would be unevenly spaced if each began on a whole pixel.
constexpr float LargestFinelySpacedEm = 30;
// Above this many pixels, not sampling a texture saves more than the draw call costs.
constexpr float LargePlainArea = 160 * 160;

// Rounds up to the next step, so that a changing size reuses a few glyph pictures: an em of 70
// becomes 2^(19/3), about 80.6.
float MovingEm(float em) {
    const float step = std::ceil(std::log2(std::max(em, 1.f)) * MovingSizesPerOctave);
    return std::min(std::exp2(step / MovingSizesPerOctave), LargestEm);
}

}  // namespace

bool OverlayWriter::Begin(const WidgetFrame& widgetFrame, Color widgetTint, const Stencil* widgetStencil) {
    frame = widgetFrame;
    tint = widgetTint;
    stencil = widgetStencil;
    const float strain = Distance(frame.xAxis, {canvasScale, 0}) + Distance(frame.yAxis, {0, canvasScale});
    atRest = strain < 1e-4f;
    return !frame.IsFlat();
}

void OverlayWriter::AddQuad(Rect box, const TexturePatch& patch, Color color) {
    const Rgba8 bytes = (color * tint).Bytes();
    const Rect shown = frame.Part(box).OnScreen().Overlap(view);
    // The view only rejects whole boxes; one that reaches past its edge goes on uncut.
    if (bytes[3] == 0 || box.IsEmpty() || (stencil ? stencil->Trim(shown) : shown).IsEmpty()) return;

    quad.clear();
    for (Vec2 corner : {anchor::BottomLeft, anchor::BottomRight, anchor::TopRight, anchor::TopLeft}) {
        quad.push_back({glm::mix(box.min, box.max, corner), PointOf(patch.region, corner), bytes});
    }
    // `kept` is in local units, so this cut must come before the corners move to the screen; the
    // stencil's comes after.
    for (const HalfPlane& plane : kept) CutOff(quad, plane);
    for (OverlayVertex& corner : quad) corner.position = frame.ToScreen(corner.position);
    if (!stencil) return AddPolygon(patch.texture, quad);
    stencil->Cut(quad, [&](const OverlayPolygon& piece) { AddPolygon(patch.texture, piece); });
}

void OverlayWriter::AddPlain(Rect box, Color color) {
    const Vec2 pixels = box.Size() * frame.Scale();
    // A small box borrows white from the last batch's page and so needs no new batch. If that
    // batch is untextured, the empty patch joins it just as well.
    const bool joins = !overlay.empty() && pixels.x * pixels.y < LargePlainArea;
    AddQuad(box,
            joins ? Atlas::Get().WhiteOn(overlay.back().texture).value_or(TexturePatch()) : TexturePatch(),
            color);
}

void OverlayWriter::AddGlyph(Typeface face, uint32_t glyph, Vec2 pen, float size, Color color,
                             float outline) {
    if (size <= 0) return;
    float em = size * frame.Scale();
    GlyphRequest request{.face = face, .glyph = glyph};
    if (atRest && em <= LargestEm) {
        const bool fine = em <= LargestFinelySpacedEm && face != Typeface::Icons;
        const float steps = fine ? GlyphRequest::ShiftsPerPixel : 1;
        const Vec2 exact = frame.ToScreen(pen);
        const float x = std::round(exact.x * steps) / steps;
        // `x` was rounded before its floor is taken, so the shift stays below a whole pixel. With
        // 4 steps, 10.3 gives pixel 10 and shift 1, while 10.9 gives pixel 11 and shift 0.
        request.shift = static_cast<int>(std::round((x - std::floor(x)) * steps));
        // Back to local units, because `AddQuad` applies the frame again.
        pen = frame.ToLocal({std::floor(x), std::round(exact.y)});
    } else {
        em = MovingEm(em);
    }
    // The requested em can differ from the size on screen, so the glyph's pixels are converted by
    // this ratio: size 20 at em 40 makes a 30-pixel box 15 units wide.
    const float pixelsPerUnit = em / size;
    request.em = GlyphRequest::Quarters(em);
    request.outline = GlyphRequest::Quarters(outline * pixelsPerUnit);
    const auto [patch, box] = Atlas::Get().Glyph(request);
    AddQuad({pen + box.min / pixelsPerUnit, pen + box.max / pixelsPerUnit}, patch, color);
}

void OverlayWriter::AddPolygon(const TexturePtr& texture, const OverlayPolygon& polygon) {
    if (polygon.size() < 3) return;
    if (overlay.empty() || overlay.back().texture != texture) overlay.push_back({.texture = texture});
    OverlayBatch& batch = overlay.back();
    const auto first = static_cast<uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    // A fan round the first corner, which is right only for convex polygons: four corners give
    // 0,1,2 and 0,2,3.
    for (uint32_t i = first + 2; i < batch.vertices.size(); ++i) {
        batch.indices.insert(batch.indices.end(), {first, i - 1, i});
    }
}
