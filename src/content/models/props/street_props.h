// What stands along the pavements. Each stands on its origin and faces the road along +z.
#pragma once

#include "platform/render/model_data.h"

namespace models {

// 1 m a side. Its origin is its centre, since it tumbles.
ModelData Crate();
// 5.5 m tall; the trunk's radius is 0.25 m.
ModelData Tree();
// 5 m tall; the post's radius is 0.15 m.
ModelData StreetLamp();
// 1.9 m wide, 0.95 m tall and 0.6 m deep.
ModelData Bench();
// 0.85 m tall, with a radius of 0.2 m.
ModelData Hydrant();

}  // namespace models
