// The size of the picture in pixels. Screen points count from the bottom left. It has a size even when
// nothing is drawn, since layout and aiming depend on it.
#pragma once

#include "platform/math/vector.h"

namespace Screen {

IVec2 Size();
inline Vec2 Center() { return Vec2(Size()) / 2.f; }
// For the runtime and the window.
void SetSize(IVec2 pixels);

}  // namespace Screen
