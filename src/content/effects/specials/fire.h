// The hero's fire: burning hands, the fire ball with its trail and its burst, and the torch's cone of flames.
#pragma once

#include "content/effects/kit/effect.h"

namespace effects {

// Flames licking up round a hand, about 0.4 m tall. A rule plays and stops them.
void BurningHand(Object& object);
// A cone of flames some 5 m long from the hands, along the object's forward. A rule plays and stops it.
void FlameCone(Object& object);
// Where a fire ball bursts: a flash, a ball of flame 3 m across and embers that fall.
void FireBurst(Object& object);

// The pooled fire ball: a glowing ball 0.7 m across with a trail, flying free of gravity. It burns what it
// meets, bursts at the first solid thing, and goes out by itself after about 2 s.
void ThrownFireBall(Object& ball);

}  // namespace effects
