// A tap that no widget took: `OnTap` goes to the collider under it.
#pragma once

#include "platform/math/vector.h"

// Looks through the topmost camera at that point of the screen, main or not, so that it also finds the icons
// of a map; and only at the layers that the camera shows.
void TapScene(Vec2 screenPoint);
