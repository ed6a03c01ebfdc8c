// Music, played from the scores in `.score` files.
#pragma once

#include "bake/clip.h"

namespace bake {

std::vector<Clip> RenderSong(Block& song);

}  // namespace bake
