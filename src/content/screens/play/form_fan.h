// The form switcher: one button, on Tab, that opens a fan of the forms to change into, each on the next
// digit key. Picking one closes the fan.
#pragma once

#include "content/screens/play/play_screens.h"
#include "platform/input/key_code.h"

void AddFormFan(Object& parent, const std::vector<FormChoice>& forms, PlayScreens& result);

// The key of the fan's button at `index`: along the number row, then the keys beside it; none past them.
KeyCode FanKey(int index);
