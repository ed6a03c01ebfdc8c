// The hero's panther form: a long, low robot cat in black plates with teal seams and orange claws, its eyes
// glowing, about two metres from nose to tail tip, on the four-legged skeleton.
#pragma once

#include "content/models/creatures/quadruped.h"
#include "content/models/kit/paint.h"
#include "content/palette.h"
#include "platform/render/model_data.h"

namespace liveries {
inline constexpr Livery Panther{palette::Ink, palette::Charcoal, palette::Teal, palette::Orange,
                                palette::Cyan};
}

namespace models {

// The panther's build, which its clips and its body share.
inline constexpr quadruped::Physique PantherBuild{.length = 1.1f,
                                                  .hipHeight = .6f,
                                                  .shoulderHeight = .58f,
                                                  .hipWidth = .26f,
                                                  .shoulderWidth = .28f,
                                                  .neckLength = .3f,
                                                  .tailLength = .9f};

// The mesh is shared, the material is new: see `Livery` for changing skin.
ModelData Panther(const Livery& skin = liveries::Panther);

// Its face at rest, in the model's space, for the phone's cameras.
inline constexpr Vec3 PantherFace{0, .86f, .92f};

}  // namespace models
