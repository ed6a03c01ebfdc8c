// The smoke of a hurt car, from under its bonnet: grey wisps once hit, a thick dark plume when it is about to
// go. Both loop while shown.
#pragma once

#include "content/effects/kit/effect.h"

namespace effects {

void LightCarSmoke(Object& object);
void HeavyCarSmoke(Object& object);

}  // namespace effects
