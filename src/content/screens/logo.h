// The game's title art: the fox's head beside "LIRRA ROBOT". For the launch scenes and the menu.
#pragma once

#include "content/screens/theme/place.h"

// Width over height.
inline constexpr float LogoAspect = 8 / 3.f;

// Where the splash and the loading screens keep it.
inline constexpr theme::Place LogoCorner{anchor::TopLeft, {32, -24}, {440, 0}};

// As wide as the place says, or 560; its height follows from that.
Object& AddLogo(Object& parent, const theme::Place& place);
