// The snake form: a robot cobra about 3.6 m long, teal plates banded white and orange, glowing eyes and a
// hood that lies along its neck until it spreads for a strike, on the serpent skeleton.
#pragma once

#include "content/models/characters/robot.h"
#include "content/models/creatures/serpent.h"
#include "platform/render/model_data.h"

namespace models {

// The snake's build, which its clips and its body share.
inline constexpr serpent::Physique SnakeBuild{};

// The mesh is shared, the material is new: see `Livery` for changing skin.
ModelData Snake(const Livery& skin = liveries::Hero);

}  // namespace models
