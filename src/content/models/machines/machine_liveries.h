// The paint of the enemy machines: the gang's charcoal and red while they fight, scorched black with embers
// in the seams once they are wrecked.
#pragma once

#include "content/models/characters/enemy_robot.h"

namespace liveries {

inline constexpr Livery Machine = Enemy;
inline constexpr Livery Scorched{Lerp(palette::Ink, palette::Charcoal, .5f),
                                 Lerp(palette::Brick, palette::Ink, .55f), palette::Slate, palette::Ink,
                                 palette::Orange};

}  // namespace liveries
