// What the gun's aim and its bullets see: everything solid but the hero's own colliders, which would stop a
// shot at the hero's back. Zones and other triggers let bullets through.
#pragma once

#include "core/layers.h"
#include "platform/physics/physics.h"

namespace guns {

inline constexpr QueryFilter ShotFilter{.mask = layers::Castable.Without(layers::Player), .triggers = false};

}  // namespace guns
