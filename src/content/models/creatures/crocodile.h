// The crocodile form: a long, low, armoured robot crocodile with sprawling legs, a long tail and a big jaw,
// teal plates over a white belly with orange ridges, on the four-legged skeleton: 2.9 m from nose to tail.
#pragma once

#include "content/models/characters/robot.h"
#include "content/models/creatures/quadruped.h"
#include "platform/render/model_data.h"

namespace models {

// The crocodile's build, which its clips and its body share: long, wide and close to the ground.
inline constexpr quadruped::Physique CrocodileBuild{.length = .95f,
                                                    .hipHeight = .3f,
                                                    .shoulderHeight = .28f,
                                                    .hipWidth = .5f,
                                                    .shoulderWidth = .48f,
                                                    .neckLength = .22f,
                                                    .tailLength = 1.3f};

// The mesh is shared, the material is new: see `Livery` for changing skin.
ModelData Crocodile(const Livery& skin = liveries::Hero);

}  // namespace models
