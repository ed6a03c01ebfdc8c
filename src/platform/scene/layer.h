// Layers sort objects for casts, contacts and cameras. The game adds its own to `layers`.
#pragma once

#include <cstdint>

#include "platform/base/flag_set.h"

struct Layer {
    static constexpr int Count = 32;
    uint8_t index = 0;

    constexpr bool operator==(const Layer&) const = default;
};

using LayerMask = FlagSet<Layer>;

namespace layers {

inline constexpr Layer Default{0};
// Range spheres and zone triggers. Casts pass through them unless asked, or they would stop bullets.
inline constexpr Layer Zone{1};
inline constexpr uint8_t FirstGameIndex = 2;

inline constexpr LayerMask Castable = LayerMask::All().Without(Zone);

}  // namespace layers
