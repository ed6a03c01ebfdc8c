// The animator controllers of the city's people. Passers-by walk, stop, go over and get up, and may draw a
// gun; foot enemies stand, run by the agent's speed and shoot.
//
//     walker.Add<Animator>(controllers::Passerby());
//     soldier.Add<Animator>(controllers::FootEnemy(controllers::Weapon::Rifle));
#pragma once

#include "platform/animation/controller_builder.h"

namespace controllers {

enum class Weapon { Pistol, Rifle };

// Triggers "Idle", "Walk", "Kicked", "AggressiveMode", "FallFront", "FallBack"; the flag "Shooting".
AnimatorControllerPtr Passerby();
// States "Idle" and "Run"; the flag "Shooting"; the float "Speed" in metres a second blends walk into run;
// the trigger "AggressiveMode" draws the gun, as a gang member does when provoked.
AnimatorControllerPtr FootEnemy(Weapon weapon);
// States "Idle", "Run", "Punch", "Roar", "Death"; triggers of the same names but the first two.
AnimatorControllerPtr Boss();

}  // namespace controllers
