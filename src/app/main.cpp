/*
 * Starts the windowed game: RunProgram parses the command line and hands the options to Play,
 * which completes the shared configuration with the real device, sound, outside access and a fresh
 * seed. A StartupError thrown on the way goes back to RunProgram, which makes an exit code of it.
 */
#include <cstdlib>
#include <random>

#include "app/game.h"
#include "platform/base/startup_error.h"
#include "platform/runtime/main_loop.h"

namespace {

constexpr const char* Title = "Lirra Robot";
constexpr const char* FolderName = "lirra-robot";

std::filesystem::path FolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::filesystem::path UsualDataFolder() {
    // An unset variable gives an empty path, which is not absolute, so it is passed over just as a
    // relative one is.
    if (const auto data = FolderIn("XDG_DATA_HOME"); data.is_absolute()) return data / FolderName;
    if (const auto home = FolderIn("HOME"); home.is_absolute()) return home / ".local/share" / FolderName;
    throw StartupError("there is no home folder to keep progress in; name a folder with --data-dir");
}

void Play(const Options& options) {
    RuntimeConfig config = ConfigureGame(options);
    if (config.dataFolder.empty()) config.dataFolder = UsualDataFolder();
    // This program leaves takesSeed false, so no seed given by the user is overwritten here.
    config.seed = std::random_device()();
    config.device = DeviceInfo::Probe();
    config.audio = AudioOutput::Device;
    config.web.reachesOutside = true;
    const WindowMode mode = options.fullscreen ? WindowMode::Fullscreen : WindowMode::Resizable;
    PlayInWindow({.title = Title, .size = options.size, .mode = mode}, std::move(config));
}

}  // namespace

int main(int argc, char** argv) { return RunProgram({"lirra", Title}, argc, argv, Play); }
