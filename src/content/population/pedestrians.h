// The passers-by of the city's life zones: a template that the zone copies onto its way-points.
//
//     zone.Traffic.push_back(population::Passerby(seed));   // the zone then sets `CurrentWayPoint`
#pragma once

#include <cstdint>

#include "content/clips/humanoid/locomotion.h"
#include "platform/scene/template.h"

namespace population {

// A brisk stroll, in metres a second: the walk clip's own pace, so that the feet keep to the pavement.
inline constexpr float PasserbyPace = clips::WalkSpeed;

// Tagged "NPC" on the characters' layer. One seed in eight makes a service robot; the rest are drawn from
// the crowd's tables.
Template Passerby(uint32_t seed);

}  // namespace population
