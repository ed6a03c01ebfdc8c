// The tags that rules tell objects apart by.
#pragma once

namespace tags {

inline constexpr const char* Player = "Player";
inline constexpr const char* Enemy = "Enemy";

}  // namespace tags
