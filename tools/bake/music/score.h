// A song as the synthesiser needs it: instruments, and notes timed in bars.
#pragma once

#include "bake/line.h"

namespace bake {

struct Track {
    int channel = 0;
    int instrument = 0;  // General MIDI, from 0
    double volume = 1;
    double pan = 0;
    double reverb = 0;
    double chorus = 0;
    double gate = 1;             // the share of its written length that a note is held
    int base = 0;                // the lowest key that it takes from chords
    int transpose = 0;           // semitones
    std::optional<int> drumKey;  // makes it one drum of the kit
};

struct Note {
    int channel;
    int key;
    double strength;  // 0..1
    double start;
    double end;
};

struct Score {
    std::vector<Track> tracks;
    std::vector<Note> notes;
    int bars = 0;
};

Score ReadScore(Block& song);

}  // namespace bake
