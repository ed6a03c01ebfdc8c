// The city's stations and pick-ups as templates, and where they stand: six each of cash machines, food
// stands and chargers on the pavements of every district, and the chests and jump pads of the park.
//
//     population::PlaceStations(cityRoot);
#pragma once

#include "platform/scene/template.h"

namespace population {

void Atm(Object& atm);
void FoodStand(Object& stand);
void EnergyCharger(Object& charger);
// A hidden chest or jump pad, for a `chestsContainer` to place.
void Chest(Object& chest);
void JumpPad(Object& pad);

// Every station of the city, and one container of chests and jump pads, under `root`.
void PlaceStations(Object& root);

}  // namespace population
