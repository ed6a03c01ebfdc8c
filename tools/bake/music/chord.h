// A chord symbol such as "Am7", and the keys that a track takes from it.
#pragma once

#include "bake/line.h"

namespace bake {

class Chord {
public:
    // `line` is blamed for a bad symbol.
    Chord(const std::string& symbol, const Line& line);

    // Each tone within the octave from `base`, so that one chord moves to the next by small steps.
    std::vector<int> Voicing(int base) const;
    // The root ('1'), third, fifth, seventh or octave ('8'), with the root within the octave from `base`.
    // Empty for any other digit. A chord without a seventh gives its octave.
    std::optional<int> Tone(char degree, int base) const;

private:
    int root = 0;
    std::vector<int> intervals;
};

}  // namespace bake
