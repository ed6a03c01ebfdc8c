// Effects that draw the player to a thing, and those that pay out. Scale an effect's object to resize it.
#pragma once

#include "content/effects/kit/effect.h"

namespace effects {

// Marks what can be used, for as long as it is shown: a ring on the ground 3 m across, with rising twinkles.
Template ReadyGlow(Color color);

// A fountain of coins from chest height, which bounce and are gone within three seconds.
void CoinShower(Object& object);
// Green sparkles rising round the hero as it heals.
void HealBurst(Object& object);

}  // namespace effects
