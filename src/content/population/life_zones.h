// The city's life: a zone for each block, with its lane and walkways and the cars and passers-by that use
// them, shown while the hero is near. Four of them also hold a gang.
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

// A zone is one block: near the hero, a few on every pavement of the blocks round it, and nothing farther.
inline constexpr int ZoneBlocks = 1;
// From the middle of a block: the hero sees its own block and the four or five nearest, which makes about 20
// cars and 30 passers-by.
inline constexpr float ZoneDistance = 95;
inline constexpr int CarsPerZone = 4;
inline constexpr int PeoplePerZone = 6;

struct ZoneCast {
    std::vector<Template> cars;
    std::vector<Template> people;
    // The four gangs, one in each of the zones that `GangZones` lists; fewer are used in turn.
    std::vector<Template> gangs;
    // The crowd is this many times the usual.
    float density = 1;
};

// Zone column and row, from the south-west, of the gangs' home zones: the harbour, two shopping streets and
// the park.
inline constexpr int GangZones[4][2] = {{0, 0}, {2, 4}, {4, 2}, {6, 6}};

void LayLifeZones(Object& root, const ZoneCast& cast);

}  // namespace population
