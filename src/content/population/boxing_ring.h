// The fight in the park's boxing ring: its trigger on the canvas, the marker that glows over the ring while
// no fight is on, the boxer that the robot fights, the intro, the celebration, the ring's own controls and
// the button that starts a fight.
//
//     population::AddBoxingRing(life, manager);
#pragma once

class GameManager;
class Object;

namespace population {

void AddBoxingRing(Object& parent, GameManager& manager);

}  // namespace population
