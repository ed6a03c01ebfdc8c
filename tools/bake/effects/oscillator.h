// The raw waves and noises that layers start from.
#pragma once

#include <random>

#include "bake/signal.h"

namespace bake {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle };

// `phases` holds the cycles gone by at each sample, and one more for the end. Noise takes a new value each
// cycle, so a low pitch makes it a rumble; crackle gives about one pop a cycle.
Signal Oscillate(Wave wave, const std::vector<double>& phases, std::mt19937& chance);

}  // namespace bake
