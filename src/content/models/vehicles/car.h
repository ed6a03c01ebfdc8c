// The everyday car of the city's traffic, and the police car built on the same body. Both use the shared
// chassis (car_chassis.h), so the car's folding clip and the police car's doors work on either.
#pragma once

#include "content/models/vehicles/car_chassis.h"
#include "platform/render/model_data.h"

namespace models {

inline constexpr Vec3 CarSize{1.9f, 1.6f, 4.1f};
inline constexpr float CarWheelRadius = .38f;

ModelData Car(Color paintwork);
// White with blue doors and a gold badge, a push bar at the front and the base of a light bar on the roof;
// the lamps are `PoliceLamp`s, added apart so that they can flash in turn.
ModelData PoliceCar();
// One lamp of the light bar, glowing in its colour, at its place on the roof: right or left of the middle.
ModelData PoliceLamp(Color colour, bool right);

}  // namespace models
