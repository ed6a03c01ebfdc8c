// Looks a ligature up in a font's OpenType substitution table (GSUB), which FreeType hands over unread.
#pragma once

#include <cstdint>
#include <span>

// The one glyph that stands for exactly these, or 0.
uint32_t FindLigature(std::span<const uint8_t> table, std::span<const uint32_t> glyphs);
