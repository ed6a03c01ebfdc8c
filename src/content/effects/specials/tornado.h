// The tornado that stands in for the hero: a funnel of dust and wind some 9 m tall, narrow at the foot and
// wide at the top, which hurts what it sweeps through.
#pragma once

#include "content/effects/kit/effect.h"

namespace effects {

// The funnel and its trigger, for a rule of its own to sweep with.
Template TornadoFunnel();
// Its rule spins the object; the funnel's particles turn with it. It burns nothing, but strikes each body
// it touches for `damage` every `every` seconds while it stays inside.
Template Tornado(float damage, float every);

}  // namespace effects
