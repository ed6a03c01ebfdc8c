/*
 * Ties a keyboard key to a control and draws the small cap that names it. GiveKey adds the hotkey
 * and then hands over to AddKeyCap, which dresses a child widget, writes the legend on it and only
 * then sizes it, since the width comes from the measured words. LegendOf swaps some key names for
 * icons or shorter words and leaves the others as they are.
 */
#include "content/screens/theme/key_caps.h"

#include <map>

#include "content/screens/theme/skins.h"
#include "platform/input/on_screen/hotkey.h"
#include "platform/input/on_screen/keyboard_only.h"
#include "platform/ui/text.h"

namespace theme {
namespace {

constexpr float CapSize = 26;

std::string LegendOf(KeyCode key) {
    static const std::map<std::string, std::string> Legends{{"Up", "<icon=arrow_upward>"},
                                                            {"Down", "<icon=arrow_downward>"},
                                                            {"Left", "<icon=arrow_back>"},
                                                            {"Right", "<icon=arrow_forward>"},
                                                            {"Left Shift", "Shift"},
                                                            {"Left Ctrl", "Ctrl"},
                                                            {"Escape", "Esc"},
                                                            {"Return", "Enter"}};
    const auto found = Legends.find(key.Name());
    return found == Legends.end() ? key.Name() : found->second;
}

}  // namespace

void GiveKey(Object& control, KeyCode key, Vec2 point, Vec2 offset) {
    if (!key) return;
    control.Add<Hotkey>(key);
    AddKeyCap(control, key, point, offset);
}

void AddKeyCap(Object& parent, KeyCode key, Vec2 point, Vec2 offset) {
    Widget& cap = AddWidget(parent, "KeyCap");
    cap.Add<KeyboardOnly>();
    Wear(cap.Self(), skins::KeyCap());
    const TextStyle style{.size = 15, .color = palette::Ink, .bold = true, .wraps = false};
    // The 3 at the bottom keeps the legend off the lip that skins::KeyCap paints there.
    const Text& legend =
        AddWidget(cap.Self(), "Legend").Stretch({0, 3, 0, 0}).Add<Text>(LegendOf(key), style);
    // A legend 34.4 wide gives 34 + 10 = 44. One of 10 would give 20, so that cap stays a square
    // of 26.
    cap.Pin(point, offset, {std::max(CapSize, std::round(legend.Extent().x) + 10), CapSize});
    // This has to follow Pin, which would otherwise line up the cap's own matching edge or corner
    // with the point.
    cap.SetPivot(anchor::Center);
}

}  // namespace theme
