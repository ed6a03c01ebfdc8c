// The loading screens' hero: a portrait of the real model in flight to the right, with burning jets.
#pragma once

#include "content/screens/theme/place.h"

void AddFlyingHero(Object& parent, const theme::Place& place);
