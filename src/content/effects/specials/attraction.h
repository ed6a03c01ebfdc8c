// The attraction attack's look: the pull at the holding point, and the wrap round what it holds.
#pragma once

#include "content/effects/kit/effect.h"

namespace effects {

// A swirl of energy about 2 m across, drawn in towards its middle, with its sound.
void AttractionPull(Object& object);
// Streaks winding up round a body about 2 m tall, while it is held and flung.
void AttractionHold(Object& object);

// Lets the attraction attack's glow wrap `target` when it is seized: the enemies, dragons, bosses, cars and
// passers-by that the population makes call it once.
void HeldByAttraction(Object& target);

}  // namespace effects
