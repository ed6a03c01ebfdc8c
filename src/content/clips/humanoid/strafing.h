// How humanoids move while they face one way: aiming, or busy with something. Each gait carries its root
// motion and raises its footsteps at the start and the middle, so that the four blend.
#pragma once

#include "content/clips/humanoid/locomotion.h"

namespace clips {

// Metres a second.
inline constexpr float StrafeAheadSpeed = 2.2f;
inline constexpr float StrafeBackSpeed = 1.8f;
inline constexpr float StrafeSideSpeed = 1.4f;

// A brisk walk with the hands up and ready.
ClipPtr StrafeAhead(const Sounds& sounds = {});
ClipPtr StrafeBack(const Sounds& sounds = {});
// Side steps that never cross the feet.
ClipPtr StrafeRight(const Sounds& sounds = {});
ClipPtr StrafeLeft(const Sounds& sounds = {});

}  // namespace clips
