#include "platform/runtime/main_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "platform/input/event_pump.h"
#include "platform/render/graphics.h"
#include "platform/ui/widgets.h"

namespace {

// Holds the loop to the target frame rate, whatever the display's.
class Pacer {
public:
    // Waits until the next frame is due, and answers with the seconds since the last one.
    double Wait() {
        const auto period = Clock::duration(std::chrono::seconds(1)) / Device::TargetFrameRate();
        // Counting from the last due time keeps the average exact; a long frame is not made up for.
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
        const auto before = std::exchange(lastFrame, Clock::now());
        return std::chrono::duration<double>(lastFrame - before).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace

void PlayInWindow(const WindowConfig& windowConfig, RuntimeConfig config) {
    Widgets::CheckFonts();
    Window window(windowConfig);
    Graphics graphics(window);
    config.screenSize = window.Size();
    Runtime runtime(std::move(config));
    EventPump pump;
    Pacer pacer;

    for (bool minimised = false;;) {
        const double seconds = pacer.Wait();
        const EventPump::News news = pump.Poll();
        if (news.quit) return;
        if (std::exchange(minimised, news.minimised) != news.minimised) runtime.SetPaused(minimised);
        if (minimised) continue;
        runtime.RunFrame(seconds, [&] { graphics.Draw(Widgets::BuildOverlay()); });
        window.Present();
    }
}
