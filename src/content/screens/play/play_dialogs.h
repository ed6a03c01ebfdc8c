// The screens that stop play or end it: pause, the death overlay and the failed screen, with the cover and
// the loader that restart and home go through.
#pragma once

#include "content/screens/play/play_screens.h"

// `screens` takes the death overlay, `dialogs` the rest.
void AddPlayDialogs(Object& screens, Object& dialogs, GameManager& manager);
