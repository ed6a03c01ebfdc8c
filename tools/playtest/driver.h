// The whole game with no window, at exactly 1/60 s a frame, drawn only when asked. The `playtest` program and
// the playthrough tests play through it. Points are pixels from the top left, as on a screenshot.
#pragma once

#include <utility>
#include <vector>

#include "app/game.h"
#include "platform/base/ref.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/render/window.h"
#include "platform/storage/temporary_folder.h"

class Driver : private Tracked {
public:
    static constexpr int FramesPerSecond = 60;

    struct SeenWidget {
        std::string path;
        std::string text;
        Vec2 center;
        Vec2 size;
        bool touchable;
    };

    struct Shot {
        Bitmap picture;
        DrawStats stats;
    };

    // Without a data folder it uses a temporary one. The first scene loads in the first step.
    explicit Driver(const Options& options, AudioOutput audio = AudioOutput::Silent);

    void Step(int frames = 1);
    // The game notices these in the next step.
    void Touch(int finger, TouchPhase phase, Vec2 point);
    void Key(KeyCode key, bool pressed);

    std::vector<SeenWidget> SeenWidgets() const;
    // The analytics events since the last call.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
    // Logged since it started.
    int ErrorCount() const;
    // Throws a `StartupError` where there is no GL.
    Shot Draw();

private:
    int earlierErrors;
    std::vector<std::string> events;
    std::optional<TemporaryFolder> temporaryData;
    std::optional<Runtime> runtime;
    std::optional<Window> window;
    std::optional<Graphics> graphics;
};
