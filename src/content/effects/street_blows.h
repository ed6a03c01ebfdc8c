// What the street's fighters throw up: the spark of a blow that lands, the flash of one that is blocked, and
// the dust of a landing and of a jump. Each is for a rule to spawn and forget: it ends itself.
#pragma once

#include "platform/scene/template.h"

class Object;

namespace effects {

// A white-gold star and a spray of streaks, about 0.8 m across, at the height of the blow.
Template BlowSpark();
// A cyan ring and a flash before the guard.
Template GuardFlash();
// A low ring of dust about 1.4 m across.
Template LandingDust();
// A smaller puff, thrown back from the feet.
Template JumpDust();
// A cyan streak left in the air behind the hero's thrown blade, for as long as it flies.
void AddBladeTrail(Object& object);

}  // namespace effects
