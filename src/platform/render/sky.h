// A sky and the light that falls from it. As it comes, it is the game's late afternoon. A scene shows one
// through its `Atmosphere`.
#pragma once

#include "platform/math/color.h"

struct Sky {
    Color zenith = Color::Hex(0x3A8CE4);
    Color middle = Color::Hex(0x8FD0F6);
    Color horizon = Color::Hex(0xFBEBD6);  // also the haze over distant ground

    // Towards the sun; of any length. Skies that are swapped in play should agree on it, since the scenery's
    // shadows are drawn anew when it changes.
    Vec3 sunDirection{-0.66f, 0.56f, -0.5f};
    Color sunDisc = Color::Hex(0xFFFEF4);  // clear for none
    Color sunGlow = Color::Hex(0xFFE268);  // its alpha is its strength

    // A face is lit by a blend of the light from above and from below, plus the sunlight that it catches.
    Color sunlight{0.50f, 0.34f, 0.05f};
    Color lightFromAbove{0.73f, 0.79f, 0.93f};
    Color lightFromBelow{0.64f, 0.61f, 0.68f};

    int clouds = 22;
    Color cloudTop = Color::Hex(0xFFFDF6);
    Color cloudBase = Color::Hex(0xE6DFEE);
    int stars = 0;

    bool operator==(const Sky&) const = default;
};
