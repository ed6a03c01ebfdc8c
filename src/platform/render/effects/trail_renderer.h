// A streak that its object leaves behind as it moves. The style's curves run from 0 at the object to 1 where
// the streak runs out. Hiding or disabling it wipes it, so a pooled one starts clean.
#pragma once

#include <deque>
#include <optional>

#include "platform/render/effects/ribbon.h"

class TrailRenderer : public Drawable {
public:
    TrailRenderer(RibbonStyle style, float lifetime) : Style(std::move(style)), Lifetime(lifetime) {}

    RibbonStyle Style;
    // How long each part of it lasts, in game time.
    float Lifetime;

    // For a jump to another place, which should leave no streak. It starts again from where the frame ends.
    void Clear();

    Bounds WorldBounds() const override { return Lay().WorldBounds(); }
    void Draw(DrawQueue& queue) const override { Lay().Draw(queue); }
    void OnEnable() override;
    void OnDisable() override;

    // For the runtime.
    static void AdvanceAll();

private:
    struct Mark {
        Vec3 point;
        double time;
    };

    void Advance();
    float Age(const Mark& mark) const;
    Ribbon Lay() const;

    std::deque<Mark> marks;  // newest first
    std::optional<Vec3> lastPoint;
};
