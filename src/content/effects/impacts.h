// What blows, landings and blasts throw up. Each plays once when shown. Scale an effect's object to resize
// it.
#pragma once

#include "content/effects/kit/effect.h"

namespace effects {

// A ring of dust about 2.5 m across, from feet on the ground.
void DustPuff(Object& object);
// A landing from a great height: dust, sparks and a shock wave 6 m across.
void HardLanding(Object& object);
// Metal struck: sparks every way for a metre or two.
void Sparks(Object& object);
// A car's worth: a fireball about 6 m across, with rubble and smoke.
void Explosion(Object& object);

}  // namespace effects
