// The mini map and the big map. Neither draws the city: two cameras look down on a plane that carries the
// city's baked picture, on the map's layer, with the player's arrow on it. The mini map shows its camera's
// picture in a round frame; the big map fills the screen, zooms, and pauses play while it is open.
#pragma once

#include "content/screens/play/play_screens.h"

// `mapCanvas` takes the mini map, `screens` the big map; the cameras and the plane go under `world`.
void AddMapViews(Object& mapCanvas, Object& screens, Object& world, GameUI& map, GameManager& manager,
                 const PlayScreenParts& parts);
