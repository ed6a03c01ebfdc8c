// Shortens a body's step so that it ends at the first thing in its way. This is why nothing tunnels. The body
// keeps its velocity, and the next step resolves the impact as an ordinary contact. For the physics folder.
#pragma once

#include "platform/physics/simulation/body.h"
#include "platform/physics/simulation/pair_filter.h"
#include "platform/physics/simulation/shape_index.h"

namespace physics {

// Every body has planned its travel, and the index covers it.
void LimitTravel(Body& body, const ShapeIndex& index, const PairFilter& filter);

}  // namespace physics
