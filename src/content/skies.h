// The skies that scenes show and that rules swap in. All keep the day's sun direction, so that a swap leaves
// the scenery's shadows as they are.
#pragma once

#include "platform/render/sky.h"

namespace skies {

inline constexpr Sky Day;

// Red with smoke, for bad news.
inline constexpr Sky Sunset{
    .zenith = Color::Hex(0x2C2466),
    .middle = Color::Hex(0xB8507E),
    .horizon = Color::Hex(0xFFB868),
    .sunlight{0.62f, 0.30f, 0.06f},
    .lightFromAbove{0.56f, 0.50f, 0.74f},
    .lightFromBelow{0.70f, 0.46f, 0.48f},
    .cloudTop = Color::Hex(0x8A4A86),
    .cloudBase = Color::Hex(0xFF9C74),
};

// Under the spaceship.
inline constexpr Sky Alien{
    .zenith = Color::Hex(0x2A1463),
    .middle = Color::Hex(0x9447B8),
    .horizon = Color::Hex(0x9CF0CB),
    .sunDisc = Color::Hex(0xE4FFEE),
    .sunGlow = Color::Hex(0x50F0B0),
    .sunlight{0.18f, 0.44f, 0.20f},
    .lightFromAbove{0.72f, 0.58f, 0.90f},
    .lightFromBelow{0.50f, 0.52f, 0.64f},
    .clouds = 12,
    .cloudTop = Color::Hex(0xF2A6E4),
    .cloudBase = Color::Hex(0x7C4CB4),
    .stars = 160,
};

inline constexpr Sky Storm{
    .zenith = Color::Hex(0x1D2338),
    .middle = Color::Hex(0x3E4A68),
    .horizon = Color::Hex(0x7F8CA3),
    .sunDisc = colors::Clear,
    .sunGlow = Color::Hex(0x9FB0D0).WithAlpha(0.3f),
    .sunlight{0.12f, 0.13f, 0.14f},
    .lightFromAbove{0.56f, 0.61f, 0.74f},
    .lightFromBelow{0.38f, 0.40f, 0.50f},
    .clouds = 60,
    .cloudTop = Color::Hex(0x626E8A),
    .cloudBase = Color::Hex(0x2B3249),
};

// Its sun is the moon, and bright enough to fight by.
inline constexpr Sky Night{
    .zenith = Color::Hex(0x080C26),
    .middle = Color::Hex(0x172556),
    .horizon = Color::Hex(0x4A437F),
    .sunDisc = Color::Hex(0xEEF3FF),
    .sunGlow = Color::Hex(0x6F8FE0).WithAlpha(0.4f),
    .sunlight{0.22f, 0.27f, 0.30f},
    .lightFromAbove{0.42f, 0.48f, 0.72f},
    .lightFromBelow{0.36f, 0.33f, 0.50f},
    .clouds = 8,
    .cloudTop = Color::Hex(0x46548A),
    .cloudBase = Color::Hex(0x232C5C),
    .stars = 420,
};

}  // namespace skies
