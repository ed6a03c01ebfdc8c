/*
 * Declares the shared command line, checks its values and runs the program inside one set of error
 * handlers. Declare ties each option to a field of Options or to a callback, parsing fills them
 * in, and only then is the program's own function called. How it ends decides the exit code: 0, 1
 * for a failed start or 2 for a bad option.
 */
#include "app/options.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/scene_list.h"
#include "platform/base/startup_error.h"

namespace {

constexpr int SmallestSide = 240;
constexpr int LargestSide = 8192;
constexpr int ExitCannotRun = 1;
constexpr int ExitBadOption = 2;

int ParseSide(std::string_view text) {
    int side = 0;
    // Parsing stops at the first character that is no digit, so "720p" does not reach the end and
    // is refused. Empty text and a number too large for an int do reach it, but leave side at 0,
    // which the lower bound refuses.
    const bool isNumber = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
    if (!isNumber || side < SmallestSide || side > LargestSide) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each {} to {}", SmallestSide, LargestSide));
    }
    return side;
}

IVec2 ParseSize(std::string_view text) {
    const size_t cross = text.find('x');
    // "1280x720" is cut at index 4 into "1280" and "720". Without an "x" the second side is empty
    // and is refused; in "640x480x2" it is "480x2", refused as well.
    return {ParseSide(text.substr(0, cross)), ParseSide(cross == text.npos ? "" : text.substr(cross + 1))};
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    // An entry may have several names, and --scene accepts each of them.
    for (const SceneEntry& scene : GameScenes())
        names.insert(names.end(), scene.names.begin(), scene.names.end());
    return names;
}

void Declare(CLI::App& app, Options& options) {
    // The callbacks run during the parse, after Declare has returned, and write through the
    // reference, so the Options object has to be alive until then.
    const auto setSize = [&](const std::string& text) { options.size = ParseSize(text); };
    const auto setAdverts = [&](const std::string& name) {
        // The IsMember check below lets only "house" and "none" through, so anything but "none" is
        // "house" here.
        options.adverts = name == "none" ? AdvertProvider::None : AdvertProvider::House;
    };
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept")->option_text("DIR");
    app.add_option_function<std::string>("--size", setSize, "The picture's size in pixels")
        ->option_text("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    app.add_option("--remote-config", options.remoteConfig, "Where the remote settings come from")
        ->option_text("FILE|URL");
    app.add_option_function<std::string>("--adverts", setAdverts, "Who fills the advert slots")
        ->check(CLI::IsMember({"house", "none"}))
        ->option_text("house|none");
    app.add_option("--scene", options.scene, "Start in this scene")
        ->check(CLI::IsMember(SceneNames()))
        ->option_text("NAME");
    app.add_option("--population", options.population, "How many cars and passers-by, times the usual")
        ->check(CLI::Range(.1f, 16.f))
        ->option_text("N");
}

}  // namespace

int RunProgram(const Program& program, int argc, char** argv,
               const std::function<void(const Options&)>& run) {
    Options options;
    CLI::App app(program.description, program.name);
    Declare(app, options);
    // Where it is not declared, --seed counts as an unknown option and ends in the ParseError
    // handler.
    if (program.takesSeed)
        app.add_option("--seed", options.seed, "Seeds the game's chance")->option_text("N");

    try {
        app.parse(argc, argv);
        // Called inside the try so that a StartupError from the program itself is caught below.
        run(options);
        return 0;
    } catch (const CLI::Success& help) {
        // Success derives from ParseError, so its handler has to come first, or a call for help
        // would be reported as a mistake.
        return app.exit(help);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.name, mistake.what());
        return ExitBadOption;
    } catch (const StartupError& failure) {
        fmt::print(stderr, "{}: {}\n", program.name, failure.what());
        return ExitCannotRun;
    }
}
