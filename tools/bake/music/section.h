// Some bars of a song: its chords, and a pattern for each track that plays. Shorter patterns repeat to fill
// it.
#pragma once

#include <set>

#include "bake/music/chord.h"
#include "bake/music/score.h"

namespace bake {

class Section {
public:
    static constexpr std::string_view ChordsKeyword = "chords";

    // It starts with the patterns of `model`, if any; the first line for a track replaces that track's.
    Section(int bars, const Section* model);

    // A further line for the same track carries on from the last.
    void AddPattern(Line& line, bool drum);
    void AppendTo(Score& score, const std::map<std::string, Track>& tracks) const;

private:
    // Its steps share its time equally.
    struct Bar {
        std::vector<std::string> steps;
        const Line* line;
    };
    using Pattern = std::vector<Bar>;

    void Play(const Pattern& pattern, const Track& track, Score& score) const;
    std::vector<int> Keys(const std::string& step, const Track& track, double time, const Line& line) const;
    Chord ChordAt(double time, const Line& asker) const;

    int bars;
    std::map<std::string, Pattern> patterns;
    std::set<std::string> ownPatterns;
};

}  // namespace bake
