// A gang of the city as a template: two pairs of gangsters at their home spots round a sphere trigger, with
// its map blip and marker particles. A life zone takes it as its gang.
//
//     zone.GangMobObject = zone.Self().AddChild("Gang", population::Gang(foes::Gangster));
#pragma once

#include <functional>

#include "platform/scene/template.h"

class EnemyAIPre;

namespace population {

// Builds one gangster, numbered within its gang, with its AI switched off; its animator has the trigger
// "AggressiveMode" and the flag "Shooting".
using GangsterBuilder = std::function<EnemyAIPre&(Object& gangster, int index)>;

Template Gang(GangsterBuilder arm);

}  // namespace population
