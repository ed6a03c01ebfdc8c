/*
 * Lays out the bottom of a loading screen: a shade, and on it the tip, the bar and the labels at
 * heights 20, 68 and 96. AddProgressStrip returns references to the parts that change, and leaves
 * moving them to the caller. AddGauge is a separate step, because a screen with no progress to
 * show uses the bare bar.
 */
#include "content/screens/loading/progress_strip.h"

#include "content/screens/loading/tip_ticker.h"
#include "content/screens/theme/flourish.h"
#include "platform/ui/mask.h"

using namespace theme;

namespace {

constexpr float ShadeHeight = 200;
constexpr float Width = 620;

// A texture of its own, because it is stretched too far to have neighbours in the atlas.
Sprite PaintShade() {
    // The argument to SmoothStep is 1 or more up to y = 200 * (1 - 1 / 1.75), about 86, so the
    // shade keeps its full 0.86 behind the tip and the bar, and fades out above them.
    Painter painter({1, ShadeHeight});
    for (float y = 0; y < ShadeHeight; ++y)
        painter.Box({{0, y}, {1, y + 1}},
                    palette::Ink.WithAlpha(0.86f * SmoothStep(1.75f * (1 - y / ShadeHeight))));
    return std::make_shared<Texture>(painter.Finish());
}

void AddGleam(Object& fill) {
    constexpr Vec2 Size{120, 20};
    // The gleam starts its own width left of the bar and has left a full one, 620 wide, after a
    // shift of 740. The lap of 930 leaves 190 more, a pause of about 0.37 seconds.
    constexpr float Speed = 520, Lap = 1.5f * Width;
    static const Sprite gleam = Sprite::Paint(Size, [&](Painter& painter) {
        const Vec2 middle = painter.Area().Center();
        painter.Box(painter.Area(), Brush::Radial(middle, middle.x, colors::White.WithAlpha(0.7f),
                                                  colors::White.WithAlpha(0)));
    });
    // Cuts the gleam off at the end of the filled part.
    fill.Add<Mask>(Mask::Round);
    Object& object = AddPlaced(fill, "Gleam", {anchor::Left, {-Size.x, 0}}, Size);
    object.Add<Image>(gleam);
    object.Add<Flourish>([](float seconds) { return Look{.shift{Repeat(seconds * Speed, Lap), 0}}; });
}

}  // namespace

Slider& ProgressStrip::AddGauge() const {
    Slider& gauge = MakeGauge(bar);
    gauge.SetValue(0);
    AddGleam(FillOf(bar).Self());
    return gauge;
}

ProgressStrip AddProgressStrip(Object& parent, std::string_view heading) {
    static const Sprite shade = PaintShade();
    Object& strip = AddWidget(parent, "Progress").Dock(anchor::Bottom, ShadeHeight).Self();
    strip.Add<Image>(shade);

    const TextStyle words{.size = 23, .color = TextColor, .wraps = false, .edge = TextEdge::Shadow};
    AddText(strip, "Tip", "", words, {anchor::Bottom, {0, 20}, {Width, 36}}).Self().Add<TipTicker>();

    Object& labels = AddPlaced(strip, "Labels", {anchor::Bottom, {0, 96}}, {Width - Gap, 32});
    const TextStyle label{.size = 20, .color = palette::Cyan, .bold = true, .edge = TextEdge::Shadow};
    const TextStyle figure{.size = 26, .color = TextColor, .bold = true, .edge = TextEdge::Shadow};
    return {AddText(labels, "Heading", heading, label, {anchor::Left}),
            AddText(labels, "Percentage", "0%", figure, {anchor::Right, {}, {100, 0}}),
            AddBar(strip, "Bar", palette::Orange, {anchor::Bottom, {0, 68}, {Width, 0}})};
}
