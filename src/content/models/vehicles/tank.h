// The gang's tank: an olive hull on two charcoal tracks, each with three road wheels that turn, a turret
// that turns on its ring, and a long gun. The gang's red mark is on the turret's sides. About 3.4 m across
// and 6.6 m long without the gun, looking along +z.
#pragma once

#include "platform/render/model_data.h"

namespace bones {
inline constexpr const char* TankHull = "Hull";
inline constexpr const char* Turret = "Turret";
// The gun, which lifts about its trunnions.
inline constexpr const char* Barrel = "Barrel";
// Each turns about its axle.
inline constexpr const char* RightFrontRoller = "RightFrontRoller";
inline constexpr const char* RightMiddleRoller = "RightMiddleRoller";
inline constexpr const char* RightRearRoller = "RightRearRoller";
inline constexpr const char* LeftFrontRoller = "LeftFrontRoller";
inline constexpr const char* LeftMiddleRoller = "LeftMiddleRoller";
inline constexpr const char* LeftRearRoller = "LeftRearRoller";
}  // namespace bones

namespace models {

inline constexpr Vec3 TankSize{3.4f, 2.5f, 6.6f};
// On the barrel's bone: the mouth of the gun.
inline constexpr Vec3 TankMuzzle{0, 1.95f, 6.55f};
inline constexpr float TankRollerRadius = .4f;

ModelData Tank();

}  // namespace models
