// The pictures on the house adverts: one of the game's models in front of a sunburst.
#pragma once

#include "content/screens/theme/place.h"
#include "platform/math/color.h"
#include "platform/render/portrait.h"

struct Artwork {
    Color ground;
    Color glow;
    Template subject;
    float yaw = 30;
    float elevation = 8;
};

namespace artworks {
Artwork Brute();
Artwork Leap();
Artwork Cruise();
Artwork Greeting();
Artwork Storefront();
}  // namespace artworks

// Fills `parent`, which should be masked unless it is the whole screen. The subject stands in `place`.
void AddArtwork(Object& parent, const Artwork& artwork, const theme::Place& place);
