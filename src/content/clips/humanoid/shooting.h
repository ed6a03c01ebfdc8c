// How the city's armed people use their guns: drawing one, and standing to shoot it with a kick on each shot.
// The shot clips raise `GunMuzzleOnEvent` as each round goes and `GunMuzzleOffEvent` as the flash dies.
#pragma once

#include "platform/animation/clip.h"

namespace clips {

inline constexpr const char* GunMuzzleOnEvent = "ActivateGunMuzzle";
inline constexpr const char* GunMuzzleOffEvent = "DeactivateGunMuzzle";

// From hanging at the side to aimed ahead, ending as `ShootPistol` starts.
ClipPtr DrawGun();
// One hand out, a shot a loop.
ClipPtr ShootPistol();
// Butt to the shoulder, both hands, a shot a loop.
ClipPtr ShootRifle();

}  // namespace clips
