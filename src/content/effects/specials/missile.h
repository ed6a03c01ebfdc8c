// The missile run: a portal that opens ahead of the hero with its hum, a blast as the run begins, and the
// rain of missiles that streaks out ahead of him.
#pragma once

#include "content/effects/kit/effect.h"

namespace effects {

// An upright ring of violet light some 4 m across, facing along its forward, with the hum of its opening in a
// child "RunSound". It closes by itself after about 2.5 s.
void MissilePortal(Object& object);
// A shock ring and sparks round the hero's feet as the missiles leave.
void MissileLaunchBlast(Object& object);
// Some forty missiles that streak out along its forward and drop onto the street some 15 to 30 m ahead, each
// striking the first body it meets for `damage`. It ends itself.
Template MissileRain(float damage);

}  // namespace effects
