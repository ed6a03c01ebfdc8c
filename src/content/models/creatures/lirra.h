// Lirra, the hero's horned runner: a bull of a robot with heavy shoulders, two swept horns and glowing eyes,
// in white, teal and orange, on the four-legged skeleton, 1.2 m high at the horns.
#pragma once

#include "content/models/characters/robot.h"
#include "content/models/creatures/quadruped.h"
#include "platform/render/model_data.h"

namespace models {

// Lirra's build, which its clips and its body share: tall, deep in the chest.
inline constexpr quadruped::Physique LirraBuild{.length = .95f,
                                                .hipHeight = .78f,
                                                .shoulderHeight = .86f,
                                                .hipWidth = .3f,
                                                .shoulderWidth = .36f,
                                                .neckLength = .3f,
                                                .tailLength = .4f};

// The mesh is shared, the material is new: see `Livery` for changing skin.
ModelData Lirra(const Livery& skin = liveries::Hero);
// The same in two models for one skeleton, each to be worn with a material of its own: the body with the
// head, and the four legs.
ModelData LirraBody(const Livery& skin = liveries::Hero);
ModelData LirraLegs(const Livery& skin = liveries::Hero);

}  // namespace models
