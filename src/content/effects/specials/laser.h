// The laser eye's look: a hot red beam, and the glow where it burns.
#pragma once

#include "content/effects/kit/effect.h"

namespace effects {

// The beam's line, with its hum; a rule gives it its two points.
Template LaserBeam();
// About half a metre of glare at the beam's end, throwing sparks back along its forward.
void LaserEnd(Object& object);

}  // namespace effects
