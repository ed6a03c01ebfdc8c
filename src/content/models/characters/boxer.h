// The ring's opponent: a broad boxer robot in charcoal and red, with big gloves, a head guard and trunks, on
// the humanoid skeleton.
#pragma once

#include "content/models/kit/paint.h"
#include "content/palette.h"
#include "platform/render/model_data.h"

namespace liveries {
inline constexpr Livery Boxer{palette::Charcoal, palette::Red, palette::Silver, palette::Ink,
                              Lerp(palette::Red, palette::Orange, .35f).Shaded(1.2f)};
}

namespace models {

// Where its health bar floats, above the head guard.
inline constexpr float BoxerHeight = 2.05f;
ModelData Boxer(const Livery& skin = liveries::Boxer);

}  // namespace models
