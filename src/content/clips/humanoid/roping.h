// How humanoids use a rope from the right fist: yanking what it has hooked, and flying along it. None of
// these carries root motion; the rope does the pulling.
#pragma once

#include "platform/animation/clip.h"

namespace clips {

// Seconds from the throw to the yank.
inline constexpr float RopeYank = 1.2f;

// Throws, holds the line taut and yanks it back over the shoulder at `RopeYank`; starts and ends standing.
ClipPtr RopeDrag();

// Ways of flying along a rope with the right fist ahead, where the root looks.
inline constexpr int RopeFlights = 3;
// 0 trails the legs, 1 holds on with both hands and tucks up, 2 flies like an arrow with a fist out.
ClipPtr RopeFlight(int way);

}  // namespace clips
