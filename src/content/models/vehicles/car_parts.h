// What dresses the everyday car for its jobs: a taxi's roof sign, the brake lights that the sensor shows, and
// the charred shell of a wreck. Each sits on the car's own origin.
#pragma once

#include "platform/render/model_data.h"

namespace models {

ModelData TaxiSign();
// Brighter and a little larger than the tail lights, which they cover.
ModelData CarBrakeLights();
// The car burnt out, on the same skeleton: hide its wheel bones as well.
ModelData CarWreck();

}  // namespace models
