/*
 * Turns note names into semitones, MIDI keys and frequencies.
 */
#include "bake/note.h"

#include <cctype>
#include <cmath>

namespace bake {

std::optional<int> TakeNoteLetter(std::string_view& text) {
    // A letter's position is its semitone above C, with blanks for black keys; the isalpha check
    // keeps a blank from matching one.
    constexpr std::string_view Keyboard = "c d ef g a b";
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return {};
    const size_t white = Keyboard.find(static_cast<char>(std::tolower(text.front())));
    if (white == Keyboard.npos) return {};
    const int accidental = text.substr(1).starts_with('#') - text.substr(1).starts_with('b');
    text.remove_prefix(accidental == 0 ? 1 : 2);
    return static_cast<int>(white) + accidental;
}

std::optional<int> KeyOf(std::string_view name) {
    const auto letter = TakeNoteLetter(name);
    if (!letter || name.size() != 1 || name.front() < '0' || name.front() > '8') return {};
    // "a4" gives 9 + 12 * 5 = 69, which Hertz turns into 440.
    return *letter + 12 * (name.front() - '0' + 1);
}

double Hertz(int key) { return 440 * std::exp2((key - 69) / 12.0); }

}  // namespace bake
