// Lirra's clips, on the four-legged skeleton: it paws the ground and snorts, trots, gallops, lowers its
// horns to butt, leaps, and rears to stamp with both front hooves.
#pragma once

#include "content/clips/animals/animal_clips.h"

namespace creatures {

// Metres a second of its two gaits, for matching the stride to the speed that moves it.
inline constexpr float LirraTrotSpeed = 2.8f;
inline constexpr float LirraGallopSpeed = 7;

AnimalClips LirraClips();

}  // namespace creatures
