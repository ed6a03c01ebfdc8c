// The dragon's animator controller: it hovers in "Idle", flies in "Run" once "Speed" (metres a second, from
// its agent) passes a walking pace, and breathes fire in "Attack" while the flag "Attack" is set. Its AI
// may also play "Attack" straight away, which then runs to the breath before it can leave. The triggers
// "Hit" and "Die" play those clips.
#pragma once

#include "platform/animation/controller_builder.h"

namespace controllers {

inline constexpr const char* DragonAttacking = "Attack";

AnimatorControllerPtr Dragon();

}  // namespace controllers
