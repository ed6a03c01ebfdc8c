// How humanoids give and take blows. All stay on the spot; the blows start and end standing.
#pragma once

#include "content/clips/kit/posture.h"
#include "platform/animation/clip.h"

namespace clips {

// Raised at the moment that a blow lands.
inline constexpr const char* HitEvent = "Hit";

// A right cross, which reaches about a metre ahead.
ClipPtr Punch();
// Struck from the front.
ClipPtr Flinch();

// Buckles and falls on its back, where it stays.
ClipPtr Die();
// Lies as `Die` ends.
ClipPtr Lie();
// From lying, back to its feet.
ClipPtr GetUp();

}  // namespace clips

namespace poses {
// On its back, as `Die` leaves it and `GetUp` takes it.
Posture Lying();
}  // namespace poses
