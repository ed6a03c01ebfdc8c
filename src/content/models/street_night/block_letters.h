// Block letters for the street's signs, for the night street's own files: each is three cells wide and five
// high, and a sign lays its cells as panels and its halo behind them.
#pragma once

#include <functional>
#include <string_view>

#include "platform/math/vector.h"

namespace street_night {

inline constexpr int LetterColumns = 3, LetterRows = 5;
// Cells between letters, and their width in cells with it.
inline constexpr float LetterGap = 1;
inline constexpr float LetterPitch = LetterColumns + LetterGap;

// The width of a word in cells.
float WordWidth(std::string_view word);
// Calls `cell` with the bottom left of each lit run of cells, in cells from the word's bottom left, and the
// run's length; runs go across, so that a stroke is one panel.
void ForEachStroke(std::string_view word, const std::function<void(Vec2 at, float length)>& cell);

}  // namespace street_night
