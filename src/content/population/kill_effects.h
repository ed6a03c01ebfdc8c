// What the gameplay manager shows when something in the city dies: the pooled bursts at each wreck and kill,
// the spatter of a fallen passer-by, the health pick-up that a beaten enemy leaves, and the green burst of
// healing on the hero. All hidden until a rule shows them.
//
//     population::AddKillEffects(play, manager);
#pragma once

class GameManager;
class Object;

namespace population {

// What the pick-up gives back, and how long it waits.
inline constexpr int HealthPackPoints = 200;
inline constexpr float HealthPackSeconds = 20;

void AddKillEffects(Object& parent, GameManager& manager);

}  // namespace population
