// The hover bike's animators. The bike's drives its chassis: it bobs at rest, hums and dips into speed while
// driving, sits back while reversing, on the triggers "StartDrive", "DriveEnd" and "Reverse"; and it plays
// the stunts on triggers of their names. The rider's sits the robot on the saddle, crouched to the bars.
#pragma once

#include "platform/animation/controller_builder.h"

namespace hover_bike_clips {
inline constexpr const char* Wheelie = "Wheelie";
inline constexpr const char* BarrelRoll = "BarrelRoll";
inline constexpr const char* Spin = "Spin";
inline constexpr const char* Stunts[] = {Wheelie, BarrelRoll, Spin};
}  // namespace hover_bike_clips

namespace controllers {
AnimatorControllerPtr HoverBike();
AnimatorControllerPtr HoverBikeRider();
}  // namespace controllers
