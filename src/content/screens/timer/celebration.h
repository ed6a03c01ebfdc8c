// Good news over the whole screen: a medal in turning rays, a headline on a ribbon, and confetti.
#pragma once

#include "content/screens/theme/labels.h"

// Where a button goes on one.
inline constexpr theme::Place UnderCelebration{anchor::Center, {0, -215}};

// It starts hidden, and takes all touches.
Object& AddCelebration(Object& parent, std::string name, const theme::Symbol& symbol,
                       std::string_view headline, std::string_view words);
