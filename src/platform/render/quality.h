// How much drawing may cost. The game lowers it on a small device; it changes nothing but the picture.
#pragma once

namespace Quality {

// At this level the scenery casts no shadows.
inline constexpr int Low = 0;
// The level that a run starts with; any higher one is the same.
inline constexpr int Full = 1;

int Level();
void SetLevel(int level);

}  // namespace Quality
