// The robot's fighting kit, by family. Each function adds its family's objects to the rig, its state
// call-backs to the animator's list, and returns its abilities in the order that the hub runs them;
// `BuildRobotRig` puts them after the movement abilities.
//
//     for (auto& ability : AddGuns(rig, screens, callBacks)) hub.allAbilities.push_back(ability);
#pragma once

#include <vector>

#include "content/clips/hero/robot_controller.h"
#include "platform/base/ref.h"

class Object;
struct PlayScreens;

namespace Zorvik {
class CharacterAbility;
}

using Abilities = std::vector<Ref<Zorvik::CharacterAbility>>;

// The weapon slots in the right hand, the inventory and the gun ability.
Abilities AddGuns(Object& rig, const PlayScreens& screens, controllers::RobotCallBacks& callBacks);
// Hit boxes on the hands and feet, the unarmed and melee abilities.
Abilities AddFists(Object& rig, const PlayScreens& screens, controllers::RobotCallBacks& callBacks);
// Ground smash, thunder, shark, tornado attack, run smash, and the cloth change.
Abilities AddAreaAttacks(Object& rig, const PlayScreens& screens, controllers::RobotCallBacks& callBacks);
// Super kick, laser eye and attraction.
Abilities AddBeams(Object& rig, const PlayScreens& screens, controllers::RobotCallBacks& callBacks);
// Fire ball, fire torch, tornado form, missile run and weather.
Abilities AddElements(Object& rig, const PlayScreens& screens, controllers::RobotCallBacks& callBacks);
