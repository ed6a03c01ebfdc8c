// How a body's mass lies, judged by its solid shapes. For the physics folder.
#pragma once

#include "platform/physics/simulation/shape.h"

namespace physics {

// Along the body's own axes, in metres.
struct MassSpread {
    btVector3 center = Zero;
    // About that centre, for each kilogram. A body with no solid shape turns like a ball a metre across.
    btVector3 inertia = Splat(0.1);
};

MassSpread SpreadOf(const std::vector<Shape*>& shapes, const btTransform& bodyPose);

}  // namespace physics
