// A sky and the light that falls from it. As it comes, it is the game's late afternoon. A scene shows one
// through its `Atmosphere`.
#pragma once

#include "platform/math/color.h"

struct Sky {
    Color zenith = Color::Hex(0x3F8FE0);
    Color middle = Color::Hex(0x8CC8F2);
    Color horizon = Color::Hex(0xF6E3CC);  // also the haze over distant ground

    // Towards the sun; of any length.
    Vec3 sunDirection{-0.62f, 0.54f, -0.57f};
    Color sunDisc = Color::Hex(0xFFFBE8);  // clear for none
    Color sunGlow = Color::Hex(0xFFE6B0);  // its alpha is its strength

    // A face is lit by a blend of the light from above and from below, plus the sunlight that it catches.
    Color sunlight{0.58f, 0.44f, 0.22f};
    Color lightFromAbove{0.62f, 0.68f, 0.84f};
    Color lightFromBelow{0.54f, 0.50f, 0.58f};

    int clouds = 22;
    Color cloudTop = Color::Hex(0xFFFCF4);
    Color cloudBase = Color::Hex(0xE3D8E6);
    int stars = 0;

    bool operator==(const Sky&) const = default;
};
