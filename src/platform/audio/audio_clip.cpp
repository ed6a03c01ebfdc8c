/*
 * Looks clips up by name in a library read once, on first use, from the `.wav` files under the
 * `assets` folder beside the executable. A clip's name and file both point into that library,
 * whose map entries never move, so copies of a clip stay valid.
 */
#include "platform/audio/audio_clip.h"

#include <map>

#include "platform/audio/wave_file.h"
#include "platform/base/log.h"
#include "platform/base/startup_error.h"

namespace {

namespace fs = std::filesystem;
using Library = std::map<std::string, WaveFile, std::less<>>;

Library ReadLibrary() try {
    Library library;
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() != ".wav") continue;
        // The key is the stem alone, so `a/coin.wav` and `b/coin.wav` clash.
        if (!library.try_emplace(file.stem(), file).second) {
            throw std::runtime_error(fmt::format("two files define the clip \"{}\"", file.stem().string()));
        }
    }
    return library;
} catch (const std::runtime_error& error) {
    // A missing folder ends up here too, since a `filesystem_error` is a `runtime_error`.
    throw StartupError(fmt::format("cannot use the baked sounds: {}", error.what()));
}

// It never changes, so all runs in a process share it. It holds no samples.
const Library& TheLibrary() {
    static const Library library = ReadLibrary();
    return library;
}

}  // namespace

AudioClip::AudioClip(std::string_view wanted) {
    const auto found = TheLibrary().find(wanted);
    if (found == TheLibrary().end()) {
        Log::Error("there is no audio clip \"{}\"", wanted);
        return;
    }
    // Views the library's own key, since the text behind `wanted` may not outlive this call.
    name = found->first;
    file = &found->second;
}

std::vector<AudioClip> AudioClip::All() {
    std::vector<AudioClip> all;
    for (const auto& [name, file] : TheLibrary()) all.emplace_back(name);
    return all;
}

float AudioClip::Length() const { return file ? static_cast<float>(file->Seconds()) : 0; }

std::string AudioClip::Caption() const { return file ? file->Caption() : ""; }
