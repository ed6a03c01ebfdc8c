// Scraps of colour falling over a whole screen, swaying and turning as they go, for good news.
#pragma once

#include "platform/scene/object.h"

namespace theme {

// Behind whatever is added to `screen` after it.
void AddConfetti(Object& screen);

}  // namespace theme
