// The city's life: sixteen zones of 2×2 blocks, each with its blocks' lanes and walkways and the cars and
// passers-by that use them, shown while the hero is near. Four of them also hold a gang.
//
//     population::LayLifeZones(AddObject("Population"), {.cars = {traffic::Car}, .people =
//     {people::Walker}});
//
// A car or passer-by template builds a root with a `WayPointNavigator` and its mover; each is put on its
// loop here, since the zones' own refills are not run.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace population {

// Blocks a side of a zone, and zones a side of the city.
inline constexpr int ZoneBlocks = 2;
// About 20 cars and 30 passers-by round the hero: the zone it is in and the nearest ones.
inline constexpr float ZoneDistance = 165;
inline constexpr int CarsPerZone = 5;
inline constexpr int PeoplePerZone = 7;

struct ZoneCast {
    std::vector<Template> cars;
    std::vector<Template> people;
    // The four gangs, one in each of the zones that `GangZones` lists; fewer are used in turn.
    std::vector<Template> gangs;
    // The crowd is this many times the usual.
    float density = 1;
};

// Zone column and row, from the south-west, of the gangs' home zones.
inline constexpr int GangZones[4][2] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}};

void LayLifeZones(Object& root, const ZoneCast& cast);

}  // namespace population
