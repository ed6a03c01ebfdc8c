// Slowly turning rays, to stand behind a prize or a picture.
#pragma once

#include "content/screens/theme/place.h"
#include "platform/math/color.h"

namespace theme {

// They have faded out by the edge of the place, which should be square.
Object& AddSunburst(Object& parent, Color color, const Place& place);

}  // namespace theme
