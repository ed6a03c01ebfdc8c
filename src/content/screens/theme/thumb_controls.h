// What the hero is steered with. Each publishes to `Controls`, and its object takes the name of its button or
// of its horizontal axis. Sticks and action buttons are placed by their centres.
#pragma once

#include "content/screens/theme/buttons.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/input/on_screen/touch_pad.h"
#include "platform/input/on_screen/touch_stick.h"

namespace theme {

inline constexpr Place UnderLeftThumb{anchor::BottomLeft, {170, 160}};

// On W, A, S and D. It snaps to a finger that lands anywhere near; the place's size is that of this area.
TouchStick& AddStick(Object& parent, AxisNames axes = {"Horizontal", "Vertical"},
                     const Place& place = UnderLeftThumb);

// Unseen, and on the arrow keys. It fills its parent, so add it before the controls that lie on it.
TouchPad& AddLookPad(Object& parent, AxisNames axes = {"Mouse X", "Mouse Y"});

// Holds the named button, and pushes the axis of that name by `push`. Its object has a `Button` too.
TouchButton& AddActionButton(Object& parent, std::string name, const Face& face, const Place& place,
                             float push = 1);

}  // namespace theme
