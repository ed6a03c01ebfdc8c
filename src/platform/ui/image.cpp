/*
 * Draws an image by choosing its box, splitting the filled share into convex regions and drawing
 * the whole sprite once for each, cut to that region. Since the box doesn't shrink with the
 * amount, a partly filled bar is cut off and not squeezed.
 */
#include "platform/ui/image.h"

#include "platform/ui/drawing/overlay_writer.h"
#include "platform/ui/drawing/sprite_drawing.h"

namespace {

using Region = std::vector<HalfPlane>;

// Clockwise from the top when `turn` is 1. Half a turn at most, so that it is convex.
Region Wedge(Vec2 center, float from, float to, float turn) {
    // The direction of travel at that share of a turn. A quarter clockwise keeps what is right of
    // the centre and above it.
    const auto ahead = [&](float share) {
        return Vec2(turn * std::cos(share * 2 * Pi), -std::sin(share * 2 * Pi));
    };
    return {HalfPlane::Behind(center, -ahead(from)), HalfPlane::Behind(center, ahead(to))};
}

std::vector<Region> FilledRegions(Rect box, FillFrom from, float amount) {
    // One region without half planes cuts nothing, whereas an empty list would draw nothing.
    if (amount >= 1) return {{}};
    const auto straight = [&](Vec2 direction) -> std::vector<Region> {
        // From the left at 0.25, the line stands a quarter of the way across and the part to its
        // left stays.
        return {{HalfPlane::Behind(PointOf(box, anchor::Center + direction * (amount - 0.5f)), direction)}};
    };
    switch (from) {
        case FillFrom::Left: return straight({1, 0});
        case FillFrom::Right: return straight({-1, 0});
        case FillFrom::Bottom: return straight({0, 1});
        case FillFrom::Top: return straight({0, -1});
        default: break;
    }
    const float turn = from == FillFrom::Clockwise ? 1 : -1;
    if (amount <= 0.5f) return {Wedge(box.Center(), 0, amount, turn)};
    // A share of 0.7 becomes wedges from 0 to 0.5 and from 0.5 to 0.7.
    return {Wedge(box.Center(), 0, 0.5f, turn), Wedge(box.Center(), 0.5f, amount, turn)};
}

Rect FittedInside(Vec2 size, Vec2 shape) {
    const Vec2 fit = size / shape;
    return Rect::Around(size / 2.f, shape * std::min(fit.x, fit.y));
}

}  // namespace

void Image::Draw(OverlayWriter& writer, Vec2 size) const {
    if (GetColor().a <= 0 || fillAmount <= 0) return;
    // An icon has no texture to stretch. A fitted sprite also ignores Overhang.
    const bool fitted = sprite && (KeepsAspect || !sprite.Data()->texture);
    const Rect box = fitted ? FittedInside(size, sprite.Size()) : Rect{Vec2(-Overhang), size + Overhang};
    for (const Region& region : FilledRegions(box, Fill, fillAmount)) {
        writer.KeepOnly(region);
        DrawSprite(writer, sprite, box, GetColor());
    }
    // The limit stays in the writer, so it is lifted before anything else is drawn.
    writer.KeepOnly({});
}
