// Sound effects, synthesised from the recipes in `.sounds` files.
#pragma once

#include "bake/clip.h"

namespace bake {

std::vector<Clip> RenderEffect(Block& recipe);

}  // namespace bake
