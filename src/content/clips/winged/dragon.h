// The dragon's clips, on the winged skeleton. The attack raises `FirePlay` as the breath comes out.
#pragma once

#include "content/models/kit/built_once.h"
#include "platform/animation/clip.h"

namespace clips {

inline constexpr const char* FireBreathEvent = "FirePlay";

ClipPtr DragonHover();
ClipPtr DragonFlyAhead();
ClipPtr DragonGlide();
// Rears back, draws breath and breathes fire ahead, hovering all the while.
ClipPtr DragonAttack();
ClipPtr DragonHit();
// Its wings fold and it falls, head first.
ClipPtr DragonDie();

}  // namespace clips
