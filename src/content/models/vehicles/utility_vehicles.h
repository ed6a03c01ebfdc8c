// The working vehicles among the city's traffic: a delivery van and a pick-up. They share the everyday
// car's chassis and its bone names, so the same clips and wheel rules drive them.
#pragma once

#include "content/models/vehicles/car_chassis.h"
#include "platform/render/model_data.h"

namespace models {

inline constexpr Vec3 VanSize{2, 2.3f, 4.6f};
inline constexpr Vec3 PickUpSize{2, 1.8f, 4.8f};
inline constexpr float VanWheelRadius = .4f;
inline constexpr float PickUpWheelRadius = .44f;

// A high box body with a sliding-door seam, a stripe of the paint's lighter shade and a roof rack.
ModelData Van(Color paintwork);
// A two-door cab and an open bed with a roll bar, on bigger wheels.
ModelData PickUp(Color paintwork);

}  // namespace models
