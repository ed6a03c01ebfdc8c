// The city car that the hero takes over: the everyday saloon on the leaning skeleton of road_car.h, in two
// models so that its paint can be anyone's. The frame carries the wheels, the glass, the lamps and the
// bumpers; the paintwork is a model of its own for the body's bone ("Body"), in one material whose texture is
// the paint.
//
//     rig.Add<Model>(models::PickableCar());
//     rig.Find(bones::CarBody)->Add<Model>(models::PickableCarBody(palette::Coral));
//     body.GetMaterial()->texture = models::CarPaint(palette::Mint)->texture;   // repainted
#pragma once

#include "content/models/vehicles/road_car.h"
#include "platform/render/model_data.h"

namespace models {

inline constexpr RoadCarPlan PickableCarPlan{.axle = 1.25f, .track = .81f, .wheel = .38f};
inline constexpr Vec3 PickableCarSize{1.84f, 1.56f, 4.0f};

ModelData PickableCar();
// Modelled where the body's bone rests, so it goes on that bone with no skeleton of its own.
ModelData PickableCarBody(Color paint);
// A new material of that paint, the same as the body's: a parked car may wear it, for its paint to be taken.
MaterialPtr CarPaint(Color paint);

}  // namespace models
