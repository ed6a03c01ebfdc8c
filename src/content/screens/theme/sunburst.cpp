/*
 * Paints a white glow with rays once, and shares that sprite among all sunbursts. Each one tints
 * it through its image and turns it through a Flourish, so neither colour nor motion needs a new
 * picture.
 */
#include "content/screens/theme/sunburst.h"

#include "content/screens/theme/flourish.h"
#include "platform/ui/image.h"

namespace theme {
namespace {

constexpr int Rays = 14;
constexpr float DegreesPerSecond = 8;

void PaintSunburst(Painter& painter) {
    const Vec2 center = painter.Area().Center();
    const float radius = center.x;
    const auto rim = [&](float ray) {
        const float angle = 2 * Pi * ray / Rays;
        return center + Vec2(std::sin(angle), std::cos(angle)) * radius;
    };
    // Rays fade out at 0.97 of the radius. The straight outer edge of a ray comes no nearer than
    // about 0.994, so it does not show.
    const auto fading = [&](float reach, float alpha) {
        return Brush::Radial(center, reach * radius, colors::White.WithAlpha(alpha),
                             colors::White.WithAlpha(0));
    };
    painter.Circle(center, radius, fading(0.65f, 0.8f));
    // Each ray fills the first half of its 360 / 14 = 25.7 degrees, and the other half is the gap.
    for (int ray = 0; ray < Rays; ++ray)
        painter.Polygon({center, rim(ray), rim(ray + 0.5f)}, fading(0.97f, 0.6f));
}

}  // namespace

Object& AddSunburst(Object& parent, Color color, const Place& place) {
    static const Sprite sprite = Sprite::PaintWhenShown({512, 512}, PaintSunburst);
    Object& sunburst = AddPlaced(parent, "Sunburst", place);
    sunburst.Add<Image>(sprite, color);
    // A positive turn is anticlockwise, so the minus makes it clockwise, one round in 360 / 8 = 45
    // seconds.
    sunburst.Add<Flourish>([](float seconds) { return Look{.turn = -DegreesPerSecond * seconds}; });
    return sunburst;
}

}  // namespace theme
