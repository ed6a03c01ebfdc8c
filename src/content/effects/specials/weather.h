// The weather attack's night: its sky, the clouds and rain round the hero, and the storm whose bolts strike
// round him.
#pragma once

#include "content/effects/kit/effect.h"
#include "platform/render/sky.h"

namespace effects {

// A moonless night under low cloud, with the city's sun direction so that the shadows keep their places.
Sky StormNight();

// Clouds rolling low over the hero and rain falling round him, with the rain's sound in a child
// "WeatherSound". It lasts while shown.
void StormClouds(Object& object);

// A storm over the hero for about 4.5 s: its bolts flash every half second or so, each somewhere on a ring
// 4 to 10 m round him, with one of four thunders. A bolt strikes each body under it for `damage`.
Template LightningStorm(float damage);

}  // namespace effects
