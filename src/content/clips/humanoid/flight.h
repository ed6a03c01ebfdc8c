// How humanoids keep in the air by themselves: gliding on spread arms, and flying on jets. All stay on the
// spot and loop; whatever flies them moves the body.
#pragma once

#include "platform/animation/clip.h"

namespace clips {

// Flat on the air, arms spread like wings.
ClipPtr Glide();
// Upright on the jets, legs dangling, bobbing.
ClipPtr Hover();
// Headlong, fists back along the sides.
ClipPtr FlyAhead();

}  // namespace clips
