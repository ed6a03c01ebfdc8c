// Shows that something took a hit and lives on: every model of its body turns a pale red at once and loses
// it within a tenth of a second. The health components of enemies, vehicles and passers-by call it from
// their damage paths; a hit that kills shows the death instead.
//
//     if (Health > 0) hit_flash::Show(Self());
#pragma once

#include "platform/math/color.h"

class Object;

namespace hit_flash {

inline constexpr Color Colour{1, .86f, .82f, .8f};
inline constexpr float Seconds = .1f;

// Walks only the shown part of the body: a hidden corpse or wreck does not flash.
void Show(Object& body);

}  // namespace hit_flash
