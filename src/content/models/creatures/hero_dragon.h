// The hero's dragon: white armour plates over teal scales, teal wing membranes, an orange belly, horns and
// back spines, and glowing eyes, on the winged skeleton: 6.4 m from nose to tail and 9 m across the wings.
#pragma once

#include "content/models/creatures/winged.h"
#include "platform/render/model_data.h"

namespace models {

inline constexpr winged::Physique HeroDragonBuild{
    .span = 9, .length = 6.4f, .bodyHeight = 1.4f, .bodyLength = 1.9f, .neckLength = 1.2f};

ModelData HeroDragon();

// Where its mouth is at rest, in the model's space: the fire comes from here.
inline constexpr Vec3 HeroDragonMouth{0, 2.0f, 2.75f};

}  // namespace models
