/*
 * Turns one text file into finished clips and writes clips out as wave files. The extension picks
 * a renderer from a table; each block is then checked for its keyword, rendered, and checked for
 * words that nobody used.
 */
#include "bake/bake.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "bake/effects/effect.h"
#include "bake/music/song.h"
#include "bake/voices/speaker.h"
#include "platform/audio/wave_file.h"

namespace bake {
namespace {

struct Format {
    std::string_view extension;
    std::string_view keyword;  // that each block starts with
    // Takes the block by mutable reference because reading an option removes it from its line.
    std::vector<Clip> (*render)(Block&);
};

constexpr Format Formats[] = {
    {".sounds", "effect", RenderEffect},
    {".score", "song", RenderSong},
    {".lines", "speaker", RenderSpeaker},
};

}  // namespace

std::vector<Clip> Render(const std::filesystem::path& file, std::istream& text) {
    const auto format = std::ranges::find(Formats, file.extension().string(), &Format::extension);
    if (format == std::end(Formats)) throw std::runtime_error(file.string() + ": not a kind of file to bake");

    std::vector<Clip> clips;
    std::set<std::string> names;
    for (Block& block : ReadBlocks(file, text)) {
        if (block.head.Keyword() != format->keyword) block.head.Fail("expected \"{}\"", format->keyword);
        for (Clip& clip : format->render(block)) {
            // The name becomes the file name in Save, so a second clip of that name would
            // overwrite the first.
            if (!names.insert(clip.name).second) block.head.Fail("\"{}\" is defined twice", clip.name);
            clips.push_back(std::move(clip));
        }
        // Must come after rendering, which takes out the options it knows. What is left is
        // misspelt or does not belong there.
        block.head.RejectLeftovers();
        for (const Line& line : block.body) line.RejectLeftovers();
    }
    return clips;
}

void Save(const Clip& clip, const std::filesystem::path& folder) {
    std::vector<int16_t> samples;
    // Samples are interleaved frame by frame. The first channel sets the count, so no other may be
    // shorter.
    for (size_t frame = 0; frame < clip.channels.front().size(); ++frame) {
        for (const Signal& channel : clip.channels) {
            // A sample must lie within -1 to 1 to fit. Mastering allows a peak of -1 dB at most,
            // about 0.891 or 29204 here.
            samples.push_back(static_cast<int16_t>(std::lround(channel[frame] * INT16_MAX)));
        }
    }
    WaveFile::Write(folder / (clip.name + ".wav"), {static_cast<int>(clip.channels.size()), Rate}, samples,
                    clip.caption);
}

}  // namespace bake
