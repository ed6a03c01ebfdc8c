// The hints of the city's stations, the gun and the gangs, by the id that they ask with. The training yard
// gives the same ones.
#pragma once

#include <array>

namespace station_hints {

// 0 has none.
inline constexpr std::array<const char*, 8> Hints{
    "",
    "Use The Food Stand To Recharge Health.",
    "Use The Energy Charger To Recharge AMMO And Energy For Special Moves.",
    "Use The ATMs Around The City To Collect Coins.",
    "Go To An Energy Charger To Restore Energy For Special Moves.",
    "Go To An Energy Charger To Recharge AMMO.",
    "If You Hit Or Run Into Mob Gangsters, They Will Attack You, You Can Shoot Them To Earn Cash And "
    "Respect!",
    "Use The Cell Phone Button To Play Mission!",
};

// Null for an id that has none.
inline const char* Hint(int id) {
    return id > 0 && id < static_cast<int>(Hints.size()) ? Hints[id] : nullptr;
}

}  // namespace station_hints
