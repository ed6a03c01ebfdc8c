/*
 * Stores patterns as bars of steps and writes them out as notes. AddPattern collects the steps as
 * text; their meaning is worked out only in AppendTo, since a step may depend on the chord
 * sounding at its time. Times inside a section count bars from its start, and Play adds the bars
 * already in the score.
 */
#include "bake/music/section.h"

#include <algorithm>
#include <cmath>

#include "bake/note.h"

namespace bake {
namespace {

constexpr double Plain = 0.78;
constexpr double Accented = 0.96;
constexpr double Soft = 0.52;

// Takes the '!' or '?' off the end of `step`.
double TakeStrength(std::string& step) {
    // For drums '!' and '?' can stand alone, which leaves an empty step that Keys takes as a
    // stroke.
    const double strength = step.ends_with('!') ? Accented : step.ends_with('?') ? Soft : Plain;
    if (strength != Plain) step.pop_back();
    return strength;
}

}  // namespace

Section::Section(int bars, const Section* model) : bars(bars) {
    if (model) patterns = model->patterns;
}

void Section::AddPattern(Line& line, bool drum) {
    Pattern& pattern = patterns[line.Keyword()];
    // The insertion succeeds only for a track's first line here; without the clearing, inherited
    // bars would stay in front of the new ones.
    if (ownPatterns.insert(line.Keyword()).second) pattern.clear();
    // Bars point to their line for later complaints, so the song's lines must stay in place while
    // sections use them.
    pattern.push_back({{}, &line});
    for (const std::string& word : line.TakeWords()) {
        if (word == "|") {
            pattern.push_back({{}, &line});
        } else if (drum) {
            // Each character is a step, so "x..x" is four steps and blanks between drum words make
            // no difference.
            for (char step : word) pattern.back().steps.emplace_back(1, step);
        } else {
            pattern.back().steps.push_back(word);
        }
    }
    // Also catches a '|' at the end of a line, and a line without steps.
    if (std::ranges::any_of(pattern, [](const Bar& bar) { return bar.steps.empty(); }))
        line.Fail("a bar is empty");
}

void Section::AppendTo(Score& score, const std::map<std::string, Track>& tracks) const {
    for (const auto& [name, pattern] : patterns) {
        if (bars % pattern.size() != 0) {
            pattern.back().line->Fail("{} bars do not go into a section of {}", pattern.size(), bars);
        }
        if (name != ChordsKeyword) Play(pattern, tracks.at(name), score);
    }
    // Comes last, because Play uses the old count as the section's start.
    score.bars += bars;
}

void Section::Play(const Pattern& pattern, const Track& track, Score& score) const {
    std::vector<Note> held;
    const auto release = [&](double time) {
        // A note from 0 to the next step at 0.25, with a gate of 0.9, ends at 0.225.
        for (Note& note : held) note.end = std::lerp(note.start, score.bars + time, track.gate);
        score.notes.insert(score.notes.end(), held.begin(), held.end());
        held.clear();
    };
    for (int index = 0; index < bars; ++index) {
        const Bar& bar = pattern[index % pattern.size()];
        for (size_t i = 0; i < bar.steps.size(); ++i) {
            std::string step = bar.steps[i];
            // Skipping the release lets held notes sound on, also across a bar line.
            if (step == "-") continue;
            const double time = index + static_cast<double>(i) / bar.steps.size();
            release(time);
            if (step == ".") continue;
            const double strength = TakeStrength(step);
            for (int key : Keys(step, track, time, *bar.line)) {
                held.push_back({track.channel, key + track.transpose, strength, score.bars + time, 0});
            }
        }
    }
    // Without this, notes held to the end of the section would never reach the score.
    release(bars);
}

std::vector<int> Section::Keys(const std::string& step, const Track& track, double time,
                               const Line& line) const {
    if (track.drumKey) {
        if (step != "x" && !step.empty()) line.Fail("\"{}\" is not a drum stroke", step);
        return {*track.drumKey};
    }
    if (step == "x") return ChordAt(time, line).Voicing(track.base);
    std::vector<int> keys;
    for (const std::string& name : Split(step, '+')) {
        const bool isDegree = name.size() == 1 && std::isdigit(static_cast<unsigned char>(name.front()));
        const auto key = isDegree ? ChordAt(time, line).Tone(name.front(), track.base) : KeyOf(name);
        if (!key) line.Fail("\"{}\" is not a note", name);
        keys.push_back(*key);
    }
    return keys;
}

Chord Section::ChordAt(double time, const Line& asker) const {
    constexpr double Rounding = 1e-9;
    const auto chords = patterns.find(std::string(ChordsKeyword));
    if (chords == patterns.end()) asker.Fail("the section has no chords");
    const auto index = static_cast<size_t>(time);
    const Bar& bar = chords->second[index % chords->second.size()];
    // Rounding makes up for lost digits: the second of three steps in bar 1 has the time 1 + 1/3,
    // and (time - 1) * 3 can fall just below 1, which would pick the chord before.
    return {bar.steps[static_cast<size_t>((time - index) * bar.steps.size() + Rounding)], *bar.line};
}

}  // namespace bake
