// The skeleton of the cars that the hero drives: its body leans on its own bone over a frame that carries the
// four wheels, so that a lean never tips the wheels and each wheel turns and steers about its own hub.
//
//     m.UseSkeleton(models::RoadCar({.axle = 1.4f, .track = .86f, .wheel = .4f}));
//     m.Bone(bones::CarBody);   // what leans
#pragma once

#include "content/models/kit/model_builder.h"
#include "content/models/vehicles/car_chassis.h"

namespace bones {
// Holds the body and the wheels; it never moves on its own.
inline constexpr const char* CarFrame = "Frame";
}  // namespace bones

namespace models {

struct RoadCarPlan {
    float axle;
    float track;
    float wheel;
    // Behind the middle; as far as the front one unless set.
    float rearAxle = 0;
};

// The body's bone rests at the origin, so the body is modelled where it stands.
SkeletonPtr RoadCar(const RoadCarPlan& plan);
// A tyre with a tread and a rim on each wheel bone, mirrored to the left ones.
void AddRoadWheels(ModelBuilder& m, float radius, float width, Paint rim, Paint hub);

}  // namespace models
