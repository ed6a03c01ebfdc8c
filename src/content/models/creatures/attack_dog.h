// The gang's attack dog: a lean guard dog in charcoal with a red harness and a spiked collar, on the
// four-legged skeleton, about a metre from nose to tail.
#pragma once

#include "content/models/creatures/quadruped.h"
#include "platform/render/model_data.h"

namespace models {

// The dog's build, which its clips and its body share.
inline constexpr quadruped::Physique DogBuild{};

ModelData AttackDog();

// Where its mouth is at rest, in the model's space: the bite comes from here.
inline constexpr Vec3 DogMouth{0, .7f, .74f};

}  // namespace models
