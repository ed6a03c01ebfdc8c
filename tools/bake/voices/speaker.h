// Voice lines, spoken by espeak-ng from `.lines` files.
#pragma once

#include "bake/clip.h"

namespace bake {

// A clip for each line under the speaker's heading.
std::vector<Clip> RenderSpeaker(Block& speaker);

}  // namespace bake
