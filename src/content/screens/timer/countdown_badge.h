// The secret mode's countdown as a badge: a lock, "Secret mode" and the time left. The timer's overlay wears
// one in every scene, and the shop one of its own in the same spot, so that where both show they read as one.
#pragma once

#include <string>

#include "content/screens/theme/place.h"

class Text;

inline constexpr Vec2 CountdownBadgeSize{172, 56};
// At the top right of the menu and the city, under their pause buttons.
inline constexpr theme::Place UnderThePauseButton{anchor::TopRight, {-20, -96}, CountdownBadgeSize};

struct CountdownBadge {
    Object& badge;
    Text& time;
};

CountdownBadge AddCountdownBadge(Object& parent, std::string name, const theme::Place& place);
