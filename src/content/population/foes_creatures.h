// The creatures that fight the hero from the air: the dragon, which keeps to its nest, turns to the hero,
// spits fireballs at it from afar and breathes fire on it from close by.
#pragma once

#include "platform/scene/template.h"

namespace foes {

Template Dragon();
// A dragon's fireball, which bursts on what it meets and burns the hero when that is the hero.
Template DragonFireball();

}  // namespace foes
