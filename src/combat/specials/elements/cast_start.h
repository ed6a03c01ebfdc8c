// What the hero's spectacle attacks share: the fire ball, the missile run and the weather may begin on the
// ground or in the air, and each begins alike, by stopping the hero and cross-fading to its state.
//
//     if (input && MayCastGroundedOrFlying(hub)) StartCastAnimation(hub, moves::RunAttack);
#pragma once

class Object;

namespace Zorvik {

class RobotController;

// Grounded or flying, with no custom action, no aim, no rope out, and alive.
bool MayCastGroundedOrFlying(const RobotController& hub);

// Stops the body, cross-fades to `state` and, on the ground, turns the hero towards the camera's heading.
void StartCastAnimation(RobotController& hub, const char* state);

}  // namespace Zorvik
