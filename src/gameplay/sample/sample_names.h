// The names that the sample scene's rules, content and tests share.
#pragma once

#include "platform/scene/layer.h"

namespace layers {
inline constexpr Layer Walls{FirstGameIndex};
}

namespace tags {
inline constexpr const char* Player = "Player";
inline constexpr const char* Enemy = "Enemy";
inline constexpr const char* Crate = "Crate";
}  // namespace tags

namespace keys {
inline constexpr const char* SampleCoins = "SampleCoins";
}
