// The hover bike: a sleek white hull with teal flanks and orange stripes, an intake fan under its nose and a
// turbine and two thrusters at its tail, and swept wings that fold out to fly. About 2.7 m long, its hover
// pads 0.1 m over the origin, looking along +z. The robot rides it, seated at `HoverBikeSaddle`.
#pragma once

#include "content/models/characters/robot.h"
#include "platform/render/model_data.h"

namespace bones {
// The whole bike, which the stunts throw about.
inline constexpr const char* BikeChassis = "Chassis";
// Spin about their own forward axes.
inline constexpr const char* BikeIntakeFan = "IntakeFan";
inline constexpr const char* BikeTurbine = "Turbine";
// Hidden while the bike drives.
inline constexpr const char* BikeWings = "Wings";
}  // namespace bones

namespace models {

inline constexpr Vec3 HoverBikeSize{.8f, 1.2f, 2.7f};
// Where the rider's hips go, and the mouths of the right thruster and of the turbine, pointing back.
inline constexpr Vec3 HoverBikeSaddle{0, .86f, -.42f};
inline constexpr Vec3 HoverBikeThruster{.27f, .46f, -1.36f};
inline constexpr Vec3 HoverBikeTurbine{0, .72f, -1.3f};
// The tips of the right wing, where its light trail streams from.
inline constexpr Vec3 HoverBikeWingTip{1.5f, .66f, -.72f};

ModelData HoverBike(const Livery& skin = liveries::Hero);

}  // namespace models
