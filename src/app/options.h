// The command line that the game and the playtest tool share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/math/vector.h"
#include "platform/services/adverts/advert_provider.h"

struct Options {
    std::filesystem::path dataFolder;  // each program has its own default
    IVec2 size{1280, 720};
    bool fullscreen = false;
    std::string remoteConfig;  // a file or an http(s) address
    AdvertProvider adverts = AdvertProvider::House;
    std::string scene;  // the first of the list when empty
    uint64_t seed = 0;
    // How many cars and passers-by, times the usual.
    float population = 1;
};

struct Program {
    std::string name;
    std::string description;
    bool takesSeed = false;
};

// A program's `main`: reads the options, calls `run` and gives the exit code. A bad option or a
// `StartupError` is one line on standard error.
int RunProgram(const Program& program, int argc, char** argv, const std::function<void(const Options&)>& run);
