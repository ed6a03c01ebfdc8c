// What the heavier enemies fire that can be seen in flight: the missile of tanks and helicopters.
#pragma once

#include "platform/render/model_data.h"

namespace models {

// A red-nosed rocket about 0.9 m long, about its middle, flying along +z.
ModelData EnemyMissile();

}  // namespace models
