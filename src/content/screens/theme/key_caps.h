// The keys of controls. Their caps show once the player has pressed any key.
#pragma once

#include "content/screens/theme/place.h"
#include "platform/input/key_code.h"

namespace theme {

// Lets that key press the control, and puts the centre of its cap on that point of it. No key does nothing.
void GiveKey(Object& control, KeyCode key, Vec2 point = anchor::Top, Vec2 offset = {});
// Only the cap.
void AddKeyCap(Object& parent, KeyCode key, Vec2 point, Vec2 offset = {});

}  // namespace theme
