// The names that the sample scene's rules, content and tests share.
#pragma once

#include "core/tags.h"
#include "platform/scene/layer.h"

namespace layers {
inline constexpr Layer Walls{FirstGameIndex};
}

namespace tags {
inline constexpr const char* Crate = "Crate";
}  // namespace tags

namespace keys {
inline constexpr const char* SampleCoins = "SampleCoins";
}
