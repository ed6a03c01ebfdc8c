// The older selection screens of the main menu: vehicles, animals and robots, each stepped through on a
// turntable, with four stat bars and a price in coins.
#pragma once

#include "platform/scene/object.h"

class MainMenu;

struct Carousels {
    // Each window, hidden; showing one opens it, and its back button hides it.
    Ref<Object> vehicles, animals, robots;
};

Carousels AddCarousels(Object& canvas, MainMenu& menu);
