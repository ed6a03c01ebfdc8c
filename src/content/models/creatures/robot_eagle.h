// The hero's eagle: white plates, teal flight feathers tipped with orange, an orange hooked beak and
// talons, and glowing eyes under a teal brow, on the winged skeleton: 4 m across the wings and 2.8 m from
// beak to tail.
#pragma once

#include "content/models/creatures/winged.h"
#include "content/models/kit/paint.h"
#include "content/palette.h"
#include "platform/render/model_data.h"

namespace liveries {
inline constexpr Livery Eagle{palette::White, palette::Teal, palette::Orange, palette::Slate, palette::Cyan};
}

namespace models {

inline constexpr winged::Physique EagleBuild{
    .span = 4, .length = 2.8f, .bodyHeight = 1.1f, .bodyLength = 1, .neckLength = .4f};

// The mesh is shared, the material is new: see `Livery` for changing skin.
ModelData RobotEagle(const Livery& skin = liveries::Eagle);

// Where its beak opens, in the model's space: the darts and the screech come from here.
inline constexpr Vec3 EagleBeak{0, 1.3f, 1.25f};

}  // namespace models
