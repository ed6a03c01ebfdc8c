// What passes in the distance, by road, sea and air. Each heads along +z; a vessel's origin is on its water
// line.
#pragma once

#include "platform/render/model_data.h"

namespace models {

// The everyday car in a tenth of its triangles, with wheels that do not turn.
ModelData FarCar(Color paintwork);
// 90 m long, and laden.
ModelData CargoShip();
// 12 m long, with its wake.
ModelData Yacht(Color jib);
// 44 m long, about its middle.
ModelData Blimp();

}  // namespace models
