/*
 * Reads a symbol as a root and semitones above it, and places those tones on keys at or above a
 * base.
 */
#include "bake/music/chord.h"

#include "bake/note.h"

namespace bake {
namespace {

constexpr int Octave = 12;

// Tone picks by position, so "5" repeats its fifth to fill the place of the third.
const std::map<std::string, std::vector<int>> Qualities{
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}},
    {"aug", {0, 4, 8}},      {"5", {0, 7, 7}}};

// The added octave corrects negative remainders: for base 55 and tone 0, -55 % 12 is -7, which
// becomes 5 and gives key 60.
int FirstFrom(int base, int tone) { return base + ((tone - base) % Octave + Octave) % Octave; }

}  // namespace

Chord::Chord(const std::string& symbol, const Line& line) {
    std::string_view quality = symbol;
    const auto letter = TakeNoteLetter(quality);
    if (!letter) line.Fail("\"{}\" is not a chord", symbol);
    root = *letter;
    intervals = line.Choose(Qualities, std::string(quality), "kind of chord");
}

std::vector<int> Chord::Voicing(int base) const {
    std::vector<int> keys;
    for (int interval : intervals) keys.push_back(FirstFrom(base, root + interval));
    return keys;
}

std::optional<int> Chord::Tone(char degree, int base) const {
    const size_t index = std::string_view("13578").find(degree);
    if (index == std::string_view::npos) return {};
    return FirstFrom(base, root) + (index < intervals.size() ? intervals[index] : Octave);
}

}  // namespace bake
