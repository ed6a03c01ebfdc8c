// The enemies that walk: soldiers, attack dogs, policemen and the police robot that a transforming car
// leaves behind. Each chases the hero on the navigation mesh, stops to shoot or bite once it is in range,
// and falls with a corpse that its pool or quest brings back.
//
//     Spawn(foes::Soldier(7), post.Position());
#pragma once

#include <cstdint>

#include "platform/scene/template.h"

class EnemyAIPre;
class Object;

namespace foes {

// `seed` picks the face and hair under the uniform.
Template Soldier(uint32_t seed);
Template AttackDog();
Template Policeman(uint32_t seed);
// Fires red bolts; its death takes one off the police cars that are out.
Template PoliceRobot();

// Builds a gang member onto `gangster`: peaceful, its AI switched off and its gun holstered until its gang
// arms it, and counted by its gang when it dies. Answers with its AI.
EnemyAIPre& Gangster(Object& gangster, uint32_t seed);

}  // namespace foes
