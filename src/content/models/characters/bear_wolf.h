// The bear wolf: a hulking robot beast on two legs, a bear's bulk under a wolf's head, with heavy fur plates
// on its shoulders and back, claws on its hands and feet, and glowing eyes. On the humanoid skeleton, so that
// it walks, runs and fights with the people's clips; 2.1 m to its ears before the rig scales it.
#pragma once

#include "content/models/characters/robot.h"
#include "platform/render/model_data.h"

namespace models {

ModelData BearWolf(const Livery& skin = liveries::Hero);

// From the head's joint: between the eyes.
inline constexpr Vec3 BearWolfFace{0, .12f, .2f};
// From the chest's joint: the top of the right shoulder's plates, where a sprint's streak starts.
inline constexpr Vec3 BearWolfShoulder{.5f, .22f, -.05f};

}  // namespace models
