// The hero's own car: a low white sports car with teal flanks and orange trim, eyes for headlights and a
// spoiler, on the leaning skeleton of road_car.h. Its nitro burns from the two exhausts.
#pragma once

#include "content/models/vehicles/road_car.h"
#include "content/palette.h"
#include "platform/render/model_data.h"

namespace liveries {
inline constexpr Livery HeroCar{palette::White, palette::Teal, palette::Orange, palette::Ink, palette::Cyan};
}

namespace models {

inline constexpr RoadCarPlan HeroCarPlan{.axle = 1.38f, .track = .86f, .wheel = .4f};
// Its body's box, for a collider: the wheels hang below it.
inline constexpr Vec3 HeroCarSize{1.96f, 1.28f, 4.46f};
// The ends of the two exhausts, and the middle of the two headlights, on the right.
inline constexpr Vec3 HeroCarExhaust{.36f, .42f, -2.25f};
inline constexpr Vec3 HeroCarHeadlight{.6f, .62f, 2.16f};
// The muzzles of the right machine gun and the right missile pod.
inline constexpr Vec3 HeroCarGun{.68f, .86f, 1.75f};
inline constexpr Vec3 HeroCarMissile{.52f, 1.33f, -.2f};

// The mesh is shared, the material is new.
ModelData HeroCar(const Livery& skin = liveries::HeroCar);
// The glowing beam of one headlight, to blink: a cone along +z from its lamp.
ModelData HeadlightBeam(Color colour);

}  // namespace models
