// How humanoids stand and get about. The gaits carry root motion and start on the right foot, so they blend.
#pragma once

#include "platform/animation/clip.h"

namespace clips {

// Raised as each foot comes down.
inline constexpr const char* FootstepEvent = "Footstep";

// Metres a second. Whatever moves by other means should match these, or its feet will slide.
inline constexpr float WalkSpeed = 1.6f;
inline constexpr float RunSpeed = 5.5f;

ClipPtr Idle();
ClipPtr Walk();
ClipPtr Run();

// These stay on the spot: the body does the flying. `Jump` starts at the push, since the leap does not wait.
ClipPtr Jump();
ClipPtr Fall();
ClipPtr Land();

}  // namespace clips
