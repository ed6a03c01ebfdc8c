// How humanoids play to the camera. All stay on the spot.
#pragma once

#include "content/clips/kit/posture.h"
#include "platform/animation/clip.h"

namespace poses {
// A moment of `clips::Soar`, which sways between -1 and 1.
Posture Soaring(float sway = 0);
}  // namespace poses

namespace clips {

// Flat out behind a fist, with the hips where they are when standing.
ClipPtr Soar();
// Feet first, with a fist drawn back for the ground.
ClipPtr Plunge();
// Down on a knee and a fist; it rises, punches the sky and ends as `HeroPose` starts.
ClipPtr HeroLanding();
// Chest out and a fist on the hip, keeping watch.
ClipPtr HeroPose();

// A brute looks about for prey, then rears up and roars.
ClipPtr Menace();

}  // namespace clips
