// Everyone and everything that lives in the city: traffic, passers-by, gangs, the police, enemies, the
// stations and what the gameplay manager shows when something dies. The city scene adds it once, after the
// city and the gameplay manager.
//
//     population::AddPopulation(manager);
#pragma once

class GameManager;

namespace population {

void AddPopulation(GameManager& manager);

// Multiplies the crowd of the scenes built from now on: 4 is four times as many cars and passers-by.
void SetDensity(float density);
float Density();

}  // namespace population
