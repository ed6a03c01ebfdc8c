// The enemies that roam near the hero, and the flying squad that meets it in the air: the spawn centre that
// rides the active form, the roaming spawner with its container, and the squad built from a flyer.
//
//     population::LayRoaming(AddObject("Roaming"), {.enemies = {enemies::Gangster, enemies::Robot},
//                                                   .flyer = enemies::FlyingTank});
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace population {

struct RoamingCast {
    std::vector<Template> enemies;
    // About five near the hero.
    int cap = 5;
    Template flyer;
};

// How far ahead of the hero enemies come up, and how far round that.
inline constexpr Vec3 SpawnAhead{0, 0, 25};
inline constexpr float SpawnRange = 30;
// An enemy this far behind is taken away, to come up again ahead.
inline constexpr float DespawnDistance = 120;
inline constexpr int SquadSize = 3;

void LayRoaming(Object& root, const RoamingCast& cast);

}  // namespace population
