// The street props that the hero knocks over, for `Placement::loose`: a lamp post, a tree and a market stall,
// each a sleeping body that falls when the player runs into it and stands again once the player is far off.
//
//     surveyor.Add({.foot = kerb, .yaw = side.yaw, .solid = {.3f, 5, .3f}, .loose = city::LooseLamp()});
#pragma once

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/template.h"

namespace city {

// The stall's solid, from its foot up; it faces +z.
inline constexpr Vec3 StallSize{3, 2.9f, 1.2f};

Template LooseLamp();
Template LooseTree();
Template LooseStall(Color canopy);

}  // namespace city
