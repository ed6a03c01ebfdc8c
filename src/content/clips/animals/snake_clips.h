// The snake's clips, on the serpent skeleton: it sways in its coil, slithers on a wave that runs down its
// spine, rears and spreads its hood to strike, springs from its coil, and goes limp.
#pragma once

#include "content/clips/animals/animal_clips.h"

namespace creatures {

// Metres a second of its slither and its fast slither, for matching the wave to the speed that moves it.
inline constexpr float SnakeSlitherSpeed = 1.6f;
inline constexpr float SnakeRushSpeed = 4;

AnimalClips SnakeClips();

}  // namespace creatures
