// The secret mode's set: one street of the city at night, seen side-on. The fight runs along x towards
// smaller x (the player walks to the right of the screen); the road's walkable band runs across z, and
// the camera stands on the +z side looking back. It holds no rules but those of its props (crates and
// barrels that break, a health pack and a bat to pick up), which it makes with their templates below.
//
//     const NightStreet street = BuildNightStreet();
#pragma once

#include <array>

#include "platform/base/ref.h"
#include "platform/math/vector.h"
#include "platform/scene/template.h"

class Object;

struct NightStreet {
    static constexpr int Waves = 5;  // four of the gang, then the boss
    Ref<Object> root;
    // Where the hero starts, and the x at which the street begins and ends (`StartX` > `EndX`).
    Vec3 heroStart;
    float StartX = 0;
    float EndX = 0;
    // The walkable band in depth.
    float NearZ = 0;
    float FarZ = 0;
    // Each wave's area: its centre and size. The camera stops at the area's far edge while its wave runs.
    std::array<Vec3, Waves> waveCentres;
    std::array<Vec3, Waves> waveSizes;
    // Where each wave's enemies come from: off the screen's right edge, and out of doorways.
    std::array<std::array<Vec3, 4>, Waves> enemySpots;
    // Where the boss's cut scene is shot: the boss's mark, and the camera's place and aim.
    Vec3 bossMark;
    Vec3 bossShotFrom, bossShotAt;
    // The warehouse's roller door, which the boss bursts on his way out.
    Ref<Object> warehouseDoor;
};

NightStreet BuildNightStreet();

namespace street_props {
// Break when hit; a crate may leave a health pack behind. Each leaves its broken pieces.
Template Crate();
Template Barrel();
Template HealthPack();
// Lies on the street until the hero picks it up with a punch.
Template BatPickup();
}  // namespace street_props
