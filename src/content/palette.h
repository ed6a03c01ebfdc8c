// The game's colours: a bright toy city in late-afternoon sun. Models, effects and screens all paint from
// here. For a lighter or darker step of one, use `Shaded` or `Lerp` rather than adding another.
#pragma once

#include "platform/math/color.h"

namespace palette {

// Light to dark. The lights lean warm like the sun, the darks cool like the shade.
inline constexpr Color White = Color::Hex(0xF7F5EE);
inline constexpr Color Silver = Color::Hex(0xC5CBD3);    // bare metal, pavements, quiet text
inline constexpr Color Steel = Color::Hex(0x8591A5);     // machinery, flat roofs
inline constexpr Color Slate = Color::Hex(0x525C73);     // roads, joints
inline constexpr Color Charcoal = Color::Hex(0x333848);  // enemies, tyres
inline constexpr Color Ink = Color::Hex(0x161C30);       // panels, visors, the night

// These carry a meaning, so scenery uses them sparingly.
inline constexpr Color Teal = Color::Hex(0x14B3AE);    // the hero
inline constexpr Color Orange = Color::Hex(0xFF8526);  // the hero's trim, fire
inline constexpr Color Cyan = Color::Hex(0x7DF6FF);    // the hero's eyes, energy
inline constexpr Color Red = Color::Hex(0xE8383D);     // enemies, harm
inline constexpr Color Gold = Color::Hex(0xFFCB38);    // what can be used, coins

// Walls, roofs, cars and clothes.
inline constexpr Color Cream = Color::Hex(0xFBE8C4);
inline constexpr Color Sand = Color::Hex(0xE6BC80);
inline constexpr Color Coral = Color::Hex(0xF4907A);
inline constexpr Color Brick = Color::Hex(0xC55B45);
inline constexpr Color Brown = Color::Hex(0x86573D);
inline constexpr Color Mint = Color::Hex(0xA5DEC0);
inline constexpr Color Violet = Color::Hex(0x8E72D4);

// Nature.
inline constexpr Color Lime = Color::Hex(0x96CC4F);   // grass, sunlit leaves
inline constexpr Color Green = Color::Hex(0x45A559);  // leaves, health
inline constexpr Color Sky = Color::Hex(0x93CDF0);    // also glass
inline constexpr Color Blue = Color::Hex(0x3678CF);   // the sea, the police

}  // namespace palette
