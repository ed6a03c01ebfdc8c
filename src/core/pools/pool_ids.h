// The pools that rules take from. Each has a row in the registry.
#pragma once

namespace pool_ids {

inline constexpr const char* CoinShower = "CoinShower";
// The hero's thrown fire balls.
inline constexpr const char* FireBall = "FireBall";

}  // namespace pool_ids
