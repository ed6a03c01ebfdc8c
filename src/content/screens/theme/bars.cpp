/*
 * Builds a bar as a groove with an inset fill inside it, and makes gauges and sliders by handing a
 * slider that fill's widget. `FillOf` looks the fill up by name, so gauges, sliders and badges all
 * rely on the tree that `AddBar` makes.
 */
#include "content/screens/theme/bars.h"

#include "content/screens/theme/clicking.h"

namespace theme {
namespace {

constexpr float BarHeight = 26;
constexpr float FillInset = 3;
constexpr float HandleSize = 40;

}  // namespace

Object& AddBar(Object& parent, std::string name, Color color, const Place& place) {
    Object& bar = AddPlaced(parent, std::move(name), place, {Fill, BarHeight});
    Wear(bar, skins::Groove());
    Object& inside = AddWidget(bar, "Inside").Stretch(FillInset).Self();
    Wear(inside.AddChild("Fill"), skins::Gloss(), color.Shaded(1.12f));
    return bar;
}

Image& FillOf(const Object& bar) { return *bar.Find("Fill")->Get<Image>(); }

Slider& AddGauge(Object& parent, std::string name, Color color, const Place& place) {
    return MakeGauge(AddBar(parent, std::move(name), color, place));
}

Slider& MakeGauge(Object& bar) {
    Slider& gauge = bar.Add<Slider>().SetFill(FillOf(bar).GetWidget());
    gauge.ShowsOnly = true;
    gauge.SetValue(1);
    return gauge;
}

void AddBadge(Object& bar, const Symbol& symbol) {
    Object& badge = AddPlaced(bar, "Badge", {anchor::Left, {-34, 0}, {42, 42}});
    WearRound(badge, skins::Badge());
    // The icon takes the fill's colour, moved 15% towards white, so the bar must already have its
    // fill.
    AddIcon(badge, symbol, {.size = {26, 26}}, Lerp(FillOf(bar).GetColor(), colors::White, 0.15f));
}

Slider& AddSlider(Object& parent, std::string name, const Symbol& symbol, const Place& place) {
    constexpr float IconSize = 36;
    constexpr float TrackHeight = 20;
    Object& object = AddPlaced(parent, std::move(name), place, {Fill, TouchSize});
    AddIcon(object, symbol, {anchor::Left, {}, Vec2(IconSize)}, QuietColor);
    // Half a handle stays free at each end, so that the handle's centre can reach both ends of the
    // track without sticking out of the control. The left side also leaves room for the icon and a
    // gap.
    Object& room =
        AddWidget(object, "Room").Stretch({IconSize + Gap + HandleSize / 2, 0, HandleSize / 2, 0}).Self();
    Object& track = AddBar(room, "Track", palette::Teal, {.size = {Fill, TrackHeight}});
    Object& handle = AddPlaced(room, "Handle", {}, Vec2(HandleSize));
    WearRound(handle, skins::Knob());

    Slider& slider = object.Add<Clicking<Slider>>();
    slider.PressedTint = colors::White.Shaded(0.88f);
    slider.SetFill(FillOf(track).GetWidget()).SetHandle(Widget::Of(handle)).SetValue(1);
    return slider;
}

}  // namespace theme
