// The keys of controls. Their caps show once the player has pressed any key.
#pragma once

#include "content/screens/theme/place.h"
#include "platform/input/key_code.h"

namespace theme {

// Lets that key press the control, and puts its cap on the control's top edge. No key does nothing.
void GiveKey(Object& control, KeyCode key);
// Only the cap, with its centre on that point of its parent.
void AddKeyCap(Object& parent, KeyCode key, Vec2 point, Vec2 offset = {});

}  // namespace theme
