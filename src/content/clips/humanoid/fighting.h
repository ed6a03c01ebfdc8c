// How humanoids give and take blows. Both stay on the spot, and start and end standing.
#pragma once

#include "platform/animation/clip.h"

namespace clips {

// Raised at the moment that a blow lands.
inline constexpr const char* HitEvent = "Hit";

// A right cross, which reaches about a metre ahead.
ClipPtr Punch();
// Struck from the front.
ClipPtr Flinch();

}  // namespace clips
