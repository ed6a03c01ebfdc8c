// What the harbour is made of. Each stands on its origin and faces +z; the big ones give their size.
#pragma once

#include "platform/render/model_data.h"

namespace models {

// Long and low under a shallow ridge along x, with two roller doors in its front.
inline constexpr Vec3 WarehouseSize{24, 9, 16};
inline constexpr float WarehouseRidge = 2;
ModelData Warehouse(Color walls);

// Two storeys with a glazed lookout on its roof and a mast for the flags.
inline constexpr Vec3 HarbourOfficeSize{11, 7, 8};
ModelData HarbourOffice();

// A forklift with its forks to the front, 1.3 m wide, 2.3 m tall and 3.2 m long.
inline constexpr Vec3 ForkliftSize{1.3f, 2.3f, 3.2f};
ModelData Forklift();

// A cab with a container on its trailer.
inline constexpr Vec3 ContainerTruckSize{2.6f, 4.3f, 14.6f};
ModelData ContainerTruck(Color cab, Color container);

// A mooring post, 0.7 m tall.
inline constexpr float BollardRadius = .3f;
ModelData Bollard();

// The harbour's own light, on the end of the quay: 15 m tall on a rock `HarbourLightRadius` across.
inline constexpr float HarbourLightRadius = 6.8f;
ModelData HarbourLight();

// Concrete `size` across, with lanes painted on it, and a kerb, a yellow line and crane rails along the
// quay's edge at +z when `quay` is set.
inline constexpr float QuayRailSpan = 11;
ModelData QuayApron(Vec2 size, bool quay);

}  // namespace models
