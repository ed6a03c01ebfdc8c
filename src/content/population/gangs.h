// A gang of the city as a template: two pairs of gangsters at their home spots round a sphere trigger, with
// its map blip and marker particles. A life zone takes it as its gang.
//
//     zone.GangMobObject = zone.Self().AddChild("Gang", population::Gang(gangsterBody));
#pragma once

#include "platform/scene/template.h"

namespace population {

// `gangsterBody` draws one gangster, and its animator has the trigger "AggressiveMode" and the flag
// "Shooting".
Template Gang(Template gangsterBody);

}  // namespace population
