// The dragon of the sixth quest: charcoal scales, a red belly and red wing membranes, glowing eyes and swept
// horns, on the winged skeleton: 8 m from nose to tail and 12 m across the wings.
#pragma once

#include "content/models/creatures/winged.h"
#include "platform/render/model_data.h"

namespace models {

inline constexpr winged::Physique DragonBuild{};

ModelData Dragon();

// Where its mouth is at rest, in the model's space: the fire comes from here.
inline constexpr Vec3 DragonMouth{0, 2.3f, 3.55f};

}  // namespace models
