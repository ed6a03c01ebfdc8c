// The super kick's look: shown on the kicking foot for the blow.
#pragma once

#include "content/effects/kit/effect.h"

namespace effects {

// A white streak that follows the foot round its arc, and a ring of air bursting off it as the blow lands.
void KickArc(Object& object);

}  // namespace effects
