// Where the city's enemies are: the army post in the harbour with its tanks, soldiers and dogs and the
// helicopter over it, the gun bots among the harbour's containers, the police cars at their station's corner
// in the towers, the dragon on the tallest roof, the robots that roam near the hero and the sky squad of
// gunships that meets it when it flies as the eagle or the dragon.
//
//     population::PlaceFoes(AddObject("Foes"));
#pragma once

#include "platform/scene/object.h"

namespace population {

void PlaceFoes(Object& cityRoot);

// The middle of the army post, on the harbour's quay, and the roof that the dragon nests on.
Vec3 ArmyPost();
Vec3 DragonNest();

}  // namespace population
