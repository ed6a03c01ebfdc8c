// What the park is made of. Each stands on its origin and faces +z.
#pragma once

#include "platform/render/model_data.h"

namespace models {

// The boxing ring: a canvas of `RingCanvas` a side at `RingFloor`, inside its ropes, on a skirted base of
// `RingBase`, with steps up to the corner at -x -z. The whole of it stands on a square of `RingFootprint`.
inline constexpr float RingBase = 7.8f;
inline constexpr float RingCanvas = 7;
inline constexpr float RingFloor = 1.1f;
inline constexpr float RingFootprint = 10.4f;
inline constexpr float RingPostHeight = 1.45f;
ModelData BoxingRing();

// A round basin with a two-tier spout, `FountainRadius` across at its rim and 3.6 m tall.
inline constexpr float FountainRadius = 4;
ModelData Fountain();

// Water in a ring of stones, with reeds and lily pads, flush with the lawn: `PondRadius` to the stones.
inline constexpr float PondRadius = 7.5f;
ModelData Pond();

// A ladder and a chute that comes down towards +z, all within this box.
inline constexpr Vec3 SlideSize{1.2f, 2.4f, 6.2f};
ModelData Slide();
// An A-frame with two seats, 4.2 m wide and 2.6 m tall.
inline constexpr Vec3 SwingsSize{4.2f, 2.6f, 2.4f};
ModelData Swings();
// A seesaw on its pivot, 4 m long along z.
ModelData Seesaw();

// The lawn of a park block, `size` across: a cross of paths that meets round a plaza of `PlazaRadius`.
inline constexpr float ParkPathWidth = 4;
inline constexpr float PlazaRadius = 12;
ModelData ParkLawn(Vec2 size);
// A sandpit for the playground, `size` across, with a timber edge.
ModelData Sandpit(Vec2 size);

}  // namespace models
