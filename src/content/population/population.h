// Everyone and everything that lives in the city: traffic, passers-by, gangs, the police, enemies, the
// stations and what the gameplay manager shows when something dies. The city scene adds it once, after the
// city and the gameplay manager.
//
//     population::AddPopulation(manager);
#pragma once

class GameManager;

namespace population {

// `density` multiplies the crowd: 4 is four times as many cars and passers-by.
void AddPopulation(GameManager& manager, float density = 1);

}  // namespace population
