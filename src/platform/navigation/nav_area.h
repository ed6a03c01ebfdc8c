// Areas sort the ground for paths, searches and agents. The game adds its own to `nav_areas`.
#pragma once

#include <cstdint>

#include "platform/base/flag_set.h"

struct NavArea {
    static constexpr int Count = 16;
    uint8_t index = 0;

    constexpr bool operator==(const NavArea&) const = default;
};

using NavAreaMask = FlagSet<NavArea>;

namespace nav_areas {

inline constexpr NavArea Walkable{0};
// Not ground at all: nothing walks on it, however low it is, or inside it.
inline constexpr NavArea Obstacle{1};
inline constexpr uint8_t FirstGameIndex = 2;

inline constexpr NavAreaMask All = NavAreaMask::All();

}  // namespace nav_areas
