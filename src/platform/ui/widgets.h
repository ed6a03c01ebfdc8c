// The widgets as a whole: for the programs, the runtime, the playtest driver and the keys that stand in for
// touches.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/overlay.h"

class Object;

struct ListedWidget {
    std::string path;
    std::string text;  // of a control, its label
    Rect screenRect;   // the part that no mask or edge of the screen cuts off
    bool touchable;    // a touch at the centre of that would reach it
};

namespace Widgets {

// Throws a `StartupError` that names the font that cannot be read.
void CheckFonts();

// What is drawn over all cameras.
Overlay BuildOverlay();

// A screen point at which a touch would now be heard by this control, or by the one that this widget is part
// of: its centre if that will do. Nothing when it is hidden, covered or not interactable.
std::optional<Vec2> TouchPoint(Object& widget);
inline bool CanTouch(Object& widget) { return TouchPoint(widget).has_value(); }

// Each visible control and text on the screen, in drawing order. A control's label is not listed again.
std::vector<ListedWidget> List();

}  // namespace Widgets

// The runtime's side.
namespace widget_system {
// Follows input.
void BeginFrame();
}  // namespace widget_system
