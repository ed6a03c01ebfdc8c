// Reads the two tables of our fonts that FreeType hands over unread. A damaged table only loses entries.
#pragma once

#include <cstdint>
#include <span>

// From an OpenType substitution table (GSUB): the one glyph that stands for exactly these, or 0.
uint32_t FindLigature(std::span<const uint8_t> table, std::span<const uint32_t> glyphs);

// From a kerning table of version 1, as Play has, in the font's units.
int FindKerning(std::span<const uint8_t> table, uint32_t left, uint32_t right);
