// The physics layers of the game's scenes. The hero's casts name them: the ground check, the rope, the
// camera.
#pragma once

#include "platform/scene/layer.h"

namespace layers {

// Roads, pavements, lawns, quays: what the hero stands on and cannot climb.
inline constexpr Layer Ground{FirstGameIndex};
// Buildings, whose walls the rope can cling to and whose roofs can be stood on.
inline constexpr Layer Buildings{FirstGameIndex + 1};
// Lamps, trees, benches, parked cars: solid but small.
inline constexpr Layer Props{FirstGameIndex + 2};
// The hero's own colliders, which its casts leave out.
inline constexpr Layer Player{FirstGameIndex + 3};
// People, cars and enemies that walk or drive about.
inline constexpr Layer Characters{FirstGameIndex + 4};
// The island's unseen rim: stops everything, draws nothing.
inline constexpr Layer Edge{FirstGameIndex + 5};
// The map's picture and icons: only the map cameras draw it.
inline constexpr Layer Map{FirstGameIndex + 6};
// The shop's and the menu's showrooms: only their own cameras draw them, wherever the scene's is looking.
inline constexpr Layer Showroom{FirstGameIndex + 7};
// Play's own signs in the city, the glow and arrow over what the hero can take over and the route along the
// roads: the play's cameras draw them, a cut scene's do not.
inline constexpr Layer PlayHints{FirstGameIndex + 8};

// What the hero stands on.
inline constexpr LayerMask Walkable = LayerMask{Ground, Buildings, Props};
// What blocks the camera.
inline constexpr LayerMask CameraBlockers = LayerMask{Ground, Buildings};

}  // namespace layers
