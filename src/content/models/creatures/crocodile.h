// The crocodile form: a long, low, armoured robot crocodile with sprawling legs, a long tail and a big jaw,
// teal plates over a white belly with orange ridges, on the four-legged skeleton: 2.9 m from nose to tail.
#pragma once

#include "content/models/characters/robot.h"
#include "content/models/creatures/quadruped.h"
#include "platform/render/model_data.h"

namespace models {

// The crocodile's build, which its clips and its body share: long and wide, its joints high in a body that
// hangs low between them, so that its short legs have room to stride.
inline constexpr quadruped::Physique CrocodileBuild{.length = .95f,
                                                    .hipHeight = .36f,
                                                    .shoulderHeight = .34f,
                                                    .hipWidth = .6f,
                                                    .shoulderWidth = .58f,
                                                    .neckLength = .22f,
                                                    .tailLength = 1.3f};

// The mesh is shared, the material is new: see `Livery` for changing skin.
ModelData Crocodile(const Livery& skin = liveries::Hero);

}  // namespace models
