// The wolf: a tall robot wolf in grey and white plates with teal seams and orange trim, its eyes glowing, a
// ruff of blades round its neck and a brush of a tail. The hero takes it over where it stands in the city.
#pragma once

#include "content/models/creatures/quadruped.h"
#include "platform/render/model_data.h"

namespace models {

inline constexpr quadruped::Physique WolfBuild{.length = .95f,
                                               .hipHeight = .8f,
                                               .shoulderHeight = .86f,
                                               .hipWidth = .24f,
                                               .shoulderWidth = .28f,
                                               .neckLength = .36f,
                                               .tailLength = .6f};

ModelData Wolf();

// Its face at rest, in the model's space, for the phone's cameras.
inline constexpr Vec3 WolfFace{0, 1.2f, .9f};

}  // namespace models
