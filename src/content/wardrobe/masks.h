// The robot's masks, each a piece worn on the face: a visor, a respirator, a samurai's half-mask and a
// wrestler's mask. Each stands on the point between the robot's eyes (`models::RobotFace`) and faces +z.
#pragma once

#include "platform/render/model_data.h"

namespace models {

// By its place in the shop, 0..3.
ModelData Mask(int place);

}  // namespace models
