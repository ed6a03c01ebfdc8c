#include "bake/music/song.h"

#include <algorithm>
#include <cmath>

#include "bake/music/band.h"

namespace bake {
namespace {

// How long the last notes and the room may ring on.
constexpr double TailSeconds = 4;

// Where in the recording a moment of the score falls.
class Metronome {
public:
    explicit Metronome(Line& head)
        : beatSeconds(60 / head.TakeNumber("tempo", 120, {30, 300})),
          beatsPerBar(std::round(head.TakeNumber("beats", 4, {2, 12}))),
          swing(head.TakeNumber("swing", 0, {0, 0.5})) {}

    size_t SampleAt(double bars) const {
        const double eighths = bars * beatsPerBar * 2;
        // Greatest half way through each eighth, where the off-beat sixteenth is.
        const double lag = swing * std::abs(eighths - std::round(eighths));
        return Samples((eighths + lag) / 2 * beatSeconds);
    }

private:
    double beatSeconds;
    double beatsPerBar;
    double swing;
};

struct Stroke {
    size_t sample;
    double strength;  // sorts a key's release before its next press
    int channel;
    int key;

    auto operator<=>(const Stroke&) const = default;
};

}  // namespace

std::vector<Clip> RenderSong(Block& song) {
    const bool once = song.head.TakeFlag("once");
    Clip clip{.name = song.head.TakeWord("a name")};
    const Metronome metronome(song.head);
    const Mastering mastering(song.head);
    const Score score = ReadScore(song);

    std::vector<Stroke> strokes;
    for (const Note& note : score.notes) {
        strokes.push_back({metronome.SampleAt(note.start), note.strength, note.channel, note.key});
        strokes.push_back({metronome.SampleAt(note.end), 0, note.channel, note.key});
    }
    std::ranges::sort(strokes);

    Band band(score.tracks);
    for (const Stroke& stroke : strokes) {
        band.PlayUntil(stroke.sample);
        band.Strike(stroke.channel, stroke.key, stroke.strength);
    }
    const size_t length = metronome.SampleAt(score.bars);
    band.PlayUntil(length + Samples(TailSeconds));

    clip.channels = band.Recording();
    mastering.Finish(clip, once ? 0 : length, song.head);
    return {clip};
}

}  // namespace bake
