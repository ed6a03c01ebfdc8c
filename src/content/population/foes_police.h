// The enemy vehicles: police cars that chase the hero and let policemen out, the one that changes into a
// police robot, the army's tank and its attack helicopter.
//
//     Spawn(foes::Tank(), post.Position());
#pragma once

#include "platform/scene/template.h"

namespace foes {

Template PoliceCar();
Template TransformingPoliceCar();
Template Tank();
Template Helicopter();

}  // namespace foes
