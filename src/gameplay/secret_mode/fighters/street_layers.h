// The layers that the secret mode's fighters sort the street by, in the game's own layers.
#pragma once

#include "core/layers.h"

namespace secret_mode::street_layers {

inline constexpr Layer Player = layers::Player;
inline constexpr Layer Enemy = layers::Characters;
// Crates and barrels that break.
inline constexpr Layer DestroyableObject = layers::Props;
inline constexpr Layer Environment = layers::Ground;
// What a fighter stands on and walks into: the road, the facades and the street's unseen ends.
inline constexpr LayerMask Solid{layers::Ground, layers::Buildings, layers::Edge};

}  // namespace secret_mode::street_layers
