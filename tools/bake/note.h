// Note names, for scores and for the pitches of effects.
#pragma once

#include <optional>
#include <string_view>

namespace bake {

// Takes "c", "f#" or "Bb" off the front of `text`: the semitones above C.
std::optional<int> TakeNoteLetter(std::string_view& text);

// "c4" is the middle C, key 60.
std::optional<int> KeyOf(std::string_view name);

double Hertz(int key);

}  // namespace bake
