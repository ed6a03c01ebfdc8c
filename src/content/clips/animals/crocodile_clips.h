// The crocodile's clips, on the four-legged skeleton: its tail sways, it walks sprawling with its body
// swinging side to side, runs in a high walk, snaps in a death roll, and lunges.
#pragma once

#include "content/clips/animals/animal_clips.h"

namespace creatures {

// Metres a second of its two gaits, for matching the stride to the speed that moves it.
inline constexpr float CrocodileWalkSpeed = .8f;
inline constexpr float CrocodileHighWalkSpeed = 2.4f;

AnimalClips CrocodileClips();

}  // namespace creatures
