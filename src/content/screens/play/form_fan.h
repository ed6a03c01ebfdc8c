// The form switcher: one button, on Tab, that opens a fan of the forms to change into, each on the next
// digit key. Picking one closes the fan.
#pragma once

#include "content/screens/play/play_screens.h"

void AddFormFan(Object& parent, const std::vector<FormChoice>& forms, PlayScreens& result);
