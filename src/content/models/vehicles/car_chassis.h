// The skeleton that every car of the city shares, the everyday car, the van, the pick-up and the police car,
// so that one set of clips folds, opens and drives them all. Its wheels hang from one bone and its doors
// from another, which a wreck hides in one go.
//
//     m.UseSkeleton(models::Chassis({.axle = 1.25f, .track = .81f, .wheel = .38f, .roof = 1.5f}));
//     models::AddWheels(m, .38f, .28f);
#pragma once

#include "content/models/kit/model_builder.h"

namespace bones {
inline constexpr const char* CarBody = "Body";
// Holds the four wheels: hide it, and they all go.
inline constexpr const char* Wheels = "Wheels";
// Each turns about its hub.
inline constexpr const char* RightFrontWheel = "RightFrontWheel";
inline constexpr const char* RightRearWheel = "RightRearWheel";
inline constexpr const char* LeftFrontWheel = "LeftFrontWheel";
inline constexpr const char* LeftRearWheel = "LeftRearWheel";
// Holds both front doors, each hinged at its front edge.
inline constexpr const char* Doors = "Doors";
inline constexpr const char* RightDoor = "RightDoor";
inline constexpr const char* LeftDoor = "LeftDoor";
// The panels that lift when a car folds into a robot: the roof about its rear edge, the bonnet about its
// front one, the boot lid about its rear one.
inline constexpr const char* Roof = "Roof";
inline constexpr const char* Bonnet = "Bonnet";
inline constexpr const char* Boot = "Boot";
}  // namespace bones

namespace models {

struct ChassisPlan {
    // Of the front axle; the rear one is as far behind the middle, unless `rearAxle` says otherwise.
    float axle;
    // Of the right wheels' hubs from the middle.
    float track;
    float wheel;
    float roof;
    float rearAxle = 0;
    // The rear edge of the roof, about which it lifts.
    float roofRear = -1.15f;
    // The front edge of the doors, at the waist.
    Vec3 doorHinge{.92f, .95f, .72f};
    float bonnetFront = 1.9f, bonnetHeight = 1.05f;
    float bootRear = -1.9f, bootHeight = 1.05f;
};

SkeletonPtr Chassis(const ChassisPlan& plan);
// A tyre and a hub cap on each of the four wheel bones.
void AddWheels(ModelBuilder& m, float radius, float width, Color hub);

}  // namespace models
