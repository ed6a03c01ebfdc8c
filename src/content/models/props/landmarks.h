// The large things by which the harbour and the coast are known. Each stands on its origin.
#pragma once

#include "platform/render/model_data.h"

namespace models {

// 40 m tall, on a 12 m square; its boom reaches 30 m out along +z.
ModelData DockCrane(Color paintwork);
inline constexpr Vec3 ContainerSize{3, 3, 10};
ModelData Container(Color paintwork);
// 34 m tall, with its rock.
ModelData Lighthouse();
// A suspension bridge along z, centred on the origin.
inline constexpr float BridgeLength = 360;
ModelData Bridge();
// A wooded hill with a beach, 200 m across and 50 m tall.
ModelData Island();

// The wheel is centred on its hub, which the stand holds at this height, and turns about z. The cabins hang
// from its rim by their origins.
inline constexpr float BigWheelHubHeight = 25;
inline constexpr float BigWheelRadius = 20;
inline constexpr int BigWheelSpokes = 12;
ModelData BigWheel();
ModelData BigWheelStand();
ModelData BigWheelCabin(Color paintwork);

}  // namespace models
