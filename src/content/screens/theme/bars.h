// Amounts: bars that show one, and sliders that set one. All start full.
#pragma once

#include "content/screens/theme/labels.h"
#include "platform/ui/slider.h"

namespace theme {

// For rules that set an image's fill: `FillOf(AddBar(hud, "Health", palette::Green, place))`.
Object& AddBar(Object& parent, std::string name, Color color, const Place& place = {});
Image& FillOf(const Object& bar);
// The same bar, for rules that set a slider's value. Touches pass through it.
Slider& AddGauge(Object& parent, std::string name, Color color, const Place& place = {});
Slider& MakeGauge(Object& bar);
// Puts an icon on a disc at the left end of a bar or a gauge, sticking out by 34.
void AddBadge(Object& bar, const Symbol& symbol);

Slider& AddSlider(Object& parent, std::string name, const Symbol& symbol, const Place& place = {});

}  // namespace theme
