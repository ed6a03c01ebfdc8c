// The all-terrain quad bike that stands in the park: fat tyres, green mudguards over a charcoal frame, a
// saddle, racks and handlebars, on the leaning skeleton of road_car.h.
#pragma once

#include "content/models/vehicles/road_car.h"
#include "platform/render/model_data.h"

namespace models {

inline constexpr RoadCarPlan AtvPlan{.axle = .66f, .track = .56f, .wheel = .32f};
inline constexpr Vec3 AtvSize{1.2f, 1.15f, 2.1f};
inline constexpr Vec3 AtvHeadlight{.2f, .72f, 1.02f};

ModelData Atv();

}  // namespace models
