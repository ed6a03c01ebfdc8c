/*
 * Reads a song's lines from top to bottom into a score. Track and drum lines fill a table of
 * names, section lines open a section that the pattern lines below them extend, and play lines
 * write out the notes of finished sections. Names are looked up at once, so tracks and sections
 * must be defined above the lines that use them.
 */
#include "bake/music/score.h"

#include "bake/music/section.h"
#include "bake/note.h"

namespace bake {
namespace {

constexpr int Channels = 16;
constexpr int DrumChannel = 9;

const std::map<std::string, int> DrumKeys{{"kick", 36},       {"stick", 37},   {"snare", 38},  {"clap", 39},
                                          {"hat", 42},        {"openhat", 46}, {"lowtom", 43}, {"midtom", 47},
                                          {"hightom", 50},    {"crash", 49},   {"ride", 51},   {"conga", 63},
                                          {"tambourine", 54}, {"cowbell", 56}, {"shaker", 70}};

class ScoreReader {
public:
    void Read(Line& line) {
        const std::string& keyword = line.Keyword();
        if (keyword == "track") return ReadTrack(line);
        if (keyword == "drums") return ReadDrums(line);
        if (keyword == "section") return ReadSection(line);
        if (keyword == "play") return Play(line);

        // Chords belong to no track, so they skip the lookup, which would fail.
        const bool drum = keyword != Section::ChordsKeyword && line.Choose(tracks, keyword, "track").drumKey;
        if (!current) line.Fail("a pattern needs a section above it");
        current->AddPattern(line, drum);
    }

    Score score;

private:
    Track& AddTrack(Line& line, int channel) {
        // The result refers into a vector and holds only until the next track is added.
        // Instruments are written from 1 and stored from 0.
        return score.tracks.emplace_back(
            Track{.channel = channel,
                  .instrument = static_cast<int>(line.TakeNumber("instrument", 1, {1, 128})) - 1,
                  .volume = line.TakeNumber("volume", 0.8, {0, 1}),
                  .pan = line.TakeNumber("pan", 0, {-1, 1}),
                  .reverb = line.TakeNumber("reverb", 0.25, {0, 1}),
                  .chorus = line.TakeNumber("chorus", 0, {0, 1})});
    }

    void Name(const std::string& name, const Track& track, const Line& line) {
        if (!tracks.emplace(name, track).second) line.Fail("there is already a track \"{}\"", name);
    }

    void ReadTrack(Line& line) {
        // Leaves the drum channel free even if no drums are defined, so 15 other tracks fit into
        // the 16 channels.
        if (nextChannel == DrumChannel) ++nextChannel;
        if (nextChannel == Channels) line.Fail("too many tracks");
        Track& track = AddTrack(line, nextChannel++);
        track.gate = line.TakeNumber("gate", 0.9, {0.05, 1});
        track.transpose = static_cast<int>(line.TakeNumber("transpose", 0, {-12, 12}));
        const std::string base = line.TakeOption("base").value_or("g3");
        if (!KeyOf(base)) line.Fail("\"{}\" is not a note", base);
        track.base = *KeyOf(base);
        // The table gets a copy of the track, so this comes after all its fields are set.
        Name(line.TakeWord("a name"), track, line);
    }

    void ReadDrums(Line& line) {
        // The score gets one track for the whole kit, while the table gets a copy for each drum,
        // differing only in its key. A second drums line fails, as its names are taken.
        Track drum = AddTrack(line, DrumChannel);
        for (const auto& [name, key] : DrumKeys) {
            drum.drumKey = key;
            Name(name, drum, line);
        }
    }

    void ReadSection(Line& line) {
        const std::string name = line.TakeWord("a name");
        const auto like = line.TakeOption("like");
        // The model's patterns are copied but its number of bars is not: without `bars`, the new
        // section has 4. A section cannot be like itself, as it is not in the table yet.
        const Section section(static_cast<int>(line.TakeNumber("bars", 4, {1, 64})),
                              like ? &line.Choose(sections, *like, "section") : nullptr);
        const auto [entry, isNew] = sections.emplace(name, section);
        if (!isNew) line.Fail("there is already a section \"{}\"", name);
        // Entries of a map stay in place as others are added, so the pointer remains valid.
        current = &entry->second;
    }

    void Play(Line& line) {
        for (const std::string& name : line.TakeWords()) {
            // Each name adds to the end of the score, so "play a b a" writes the notes of `a`
            // twice.
            line.Choose(sections, name, "section").AppendTo(score, tracks);
        }
    }

    std::map<std::string, Track> tracks;
    std::map<std::string, Section> sections;
    Section* current = nullptr;
    int nextChannel = 0;
};

}  // namespace

Score ReadScore(Block& song) {
    ScoreReader reader;
    for (Line& line : song.body) reader.Read(line);
    if (reader.score.bars == 0) song.head.Fail("the song plays no section");
    return reader.score;
}

}  // namespace bake
