// The gang's stolen robot: a hunched, one-eyed brute with claws, on the humanoid skeleton.
#pragma once

#include "content/models/kit/paint.h"
#include "content/palette.h"
#include "platform/render/model_data.h"

namespace liveries {
inline constexpr Livery Enemy{Lerp(palette::Charcoal, palette::Slate, .5f), palette::Red, palette::Silver,
                              palette::Ink, Lerp(palette::Red, palette::Orange, .2f).Shaded(1.1f)};
}

namespace models {

ModelData EnemyRobot(const Livery& skin = liveries::Enemy);

}  // namespace models
