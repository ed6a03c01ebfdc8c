// What stands on a roof, in enough detail to be walked among. Each stands on its origin and faces +z.
#pragma once

#include "platform/render/model_data.h"

namespace models {

// A staved tank on a trestle, with a ladder: 2.6 m across and 5 m tall.
ModelData WaterTower();
// A lattice mast with a beacon, 7 m tall.
ModelData RadioMast();
// 1.7 m tall.
ModelData SatelliteDish();
// A cooler 1.6 m wide and 1.1 m tall, with a duct behind it.
ModelData Cooler();
// A cowled pipe, 1.3 m tall.
ModelData VentPipe();
// The hut at the top of the stairs: 2.6 m a side and 2.8 m tall.
ModelData StairHut(Color walls);
// A trough of shrubs, 1.6 m long.
ModelData Planter();

}  // namespace models
