// The bear wolf's animator, on the humanoid clips: it stands, walks and runs by the float "Forward" (0..1),
// leaps and falls while the bool "OnGround" is off, and slams both fists into the ground on the trigger
// "Action". Its footsteps raise "Footstep".
#pragma once

#include "platform/animation/controller_builder.h"

namespace controllers {
AnimatorControllerPtr BearWolf();
}

namespace bear_wolf_clips {
// When the slam's fists meet the ground, and how long the whole slam holds the beast, in seconds.
inline constexpr float SlamFrom = .82f;
inline constexpr float SlamUntil = 1.1f;
inline constexpr float SlamSeconds = 1.6f;
}  // namespace bear_wolf_clips
