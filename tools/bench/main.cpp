// Times the open world: loads the city, moves the hero along a fixed route at 60 frames a second, and prints
// the load time, what simulating and drawing a frame cost, what was drawn and the peak memory. Budgets are
// read from here, never asserted in a timed test.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "app/game.h"
#include "bench/fight.h"
#include "bench/timings.h"
#include "bench/tour.h"
#include "core/loading/game_scene.h"
#include "core/settings/keys.h"
#include "gameplay/manager/game_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/graphics.h"
#include "platform/render/window.h"
#include "platform/scene/find.h"
#include "platform/scene/object.h"
#include "platform/storage/settings.h"
#include "platform/storage/temporary_folder.h"
#include "platform/ui/widgets.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double FrameSeconds = 1.0 / 60;

// `--seconds N` stops the tour early, for quicker rounds under a profiler; the whole tour when absent.
double TourLimit = 0;
// `--frames FILE` writes each frame's figures there, one line a frame, to find where a slow one falls.
const char* FramesFile = nullptr;
// `--fight` times a fight with ten soldiers where play begins, in place of the tour.
bool Fighting = false;

// Takes the bench's own option out of the command line before the game's options read it.
std::vector<char*> TakeOwnOptions(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            TourLimit = std::atof(argv[++i]);
            continue;
        }
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            FramesFile = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--fight") == 0) {
            Fighting = true;
            continue;
        }
        rest.push_back(argv[i]);
    }
    return rest;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What the process holds now, to find the frame where memory grows.
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
    std::fclose(statm);
    return read ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Times the city as it is played: not under the agent's first call, the hints that each show once, or the
// story's calls, which would each take the picture away to a call screen.
void PastTheOpening() {
    for (const char* seen : {keys::GamePlayFirstRun, keys::ShopGuideDone, keys::ATMTutorial,
                             keys::EnergyChargerTutorial, keys::HealthStandTutorial})
        Settings::SetInt(seen, 1);
}

void HoldTheCalls() {
    if (GameManager::Instance) GameManager::Instance->CallTimerStop = true;
}

// Puts the hero on the route; its own rules still run, so it falls and lands as in play.
void PlaceHero(const Tour& tour, float seconds) {
    const Ref<Object> hero = FindHeroModel();
    if (!hero) return;
    hero->SetPosition(tour.PositionAt(seconds));
    hero->SetRotation(LookRotation(tour.HeadingAt(seconds)));
    if (const Ref<Rigidbody> body = hero->Get<Rigidbody>()) body->SetVelocity(Vec3(0));
}

struct Results {
    double loadSeconds = 0;
    // A frame is its simulation and its drawing together, the figure that the budget is for.
    Timings frame, simulation, drawing, triangles, drawCalls;
};

void Print(const Results& results) {
    std::printf("load          %.2f s\n", results.loadSeconds);
    std::printf("frame         median %5.2f ms   99th %5.2f ms\n", results.frame.Median(),
                results.frame.Percentile(99));
    std::printf("simulation    median %5.2f ms   99th %5.2f ms\n", results.simulation.Median(),
                results.simulation.Percentile(99));
    std::printf("drawing       median %5.2f ms   99th %5.2f ms\n", results.drawing.Median(),
                results.drawing.Percentile(99));
    std::printf("triangles     median %7.0f    max %7.0f\n", results.triangles.Median(),
                results.triangles.Max());
    std::printf("draw calls    median %7.0f    max %7.0f\n", results.drawCalls.Median(),
                results.drawCalls.Max());
    std::printf("peak memory   %.0f MB\n", PeakMegabytes());
}

void Bench(Options options) {
    if (options.scene.empty()) options.scene = scene_names::GamePlayMain;
    TemporaryFolder data;
    RuntimeConfig config = ConfigureGame(options);
    config.dataFolder = options.dataFolder.empty() ? data.Path() : options.dataFolder;
    Runtime runtime(std::move(config));
    Window window({.size = options.size, .mode = WindowMode::Hidden});
    Graphics graphics(window);
    Widgets::CheckFonts();
    if (options.dataFolder.empty()) PastTheOpening();

    Results results;
    const auto loading = Clock::now();
    runtime.RunFrame(FrameSeconds);
    results.loadSeconds = MillisecondsSince(loading) / 1000;

    const Tour tour;
    Fight fight;
    if (Fighting) fight.Begin();
    const double whole = Fighting ? Fight::Seconds() : tour.Seconds();
    const double seconds = TourLimit > 0 ? std::min<double>(TourLimit, whole) : whole;
    const int frames = static_cast<int>(seconds / FrameSeconds);
    std::FILE* each = FramesFile ? std::fopen(FramesFile, "w") : nullptr;
    if (each) std::fprintf(each, "frame simulation drawing triangles draw_calls objects resident_mb\n");
    for (int frame = 0; frame < frames; ++frame) {
        const auto now = static_cast<float>(frame * FrameSeconds);
        HoldTheCalls();
        if (Fighting) {
            fight.Frame(now);
        } else {
            PlaceHero(tour, now);
        }
        double drawing = 0;
        DrawStats stats;
        const auto start = Clock::now();
        runtime.RunFrame(FrameSeconds, [&] {
            const auto drawStart = Clock::now();
            stats = graphics.Draw(Widgets::BuildOverlay());
            graphics.Finish();
            drawing = MillisecondsSince(drawStart);
        });
        const double simulation = MillisecondsSince(start) - drawing;
        results.frame.Add(simulation + drawing);
        results.simulation.Add(simulation);
        results.drawing.Add(drawing);
        results.triangles.Add(stats.triangles);
        results.drawCalls.Add(stats.drawCalls);
        if (each)
            std::fprintf(each, "%d %.3f %.3f %d %d %d %.1f\n", frame, simulation, drawing,
                         static_cast<int>(stats.triangles), static_cast<int>(stats.drawCalls), ObjectCount(),
                         ResidentMegabytes());
    }
    if (each) std::fclose(each);
    Print(results);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest = TakeOwnOptions(argc, argv);
    return RunProgram({"lirra-bench",
                       "Times Lirra Robot's open world along a fixed route (--seconds N: only its start; "
                       "--frames FILE: each frame's figures; --fight: a fight with ten soldiers instead)",
                       true},
                      static_cast<int>(rest.size()), rest.data(), Bench);
}
