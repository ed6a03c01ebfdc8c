/*
 * Runs the game under outside control: time moves in fixed steps, input goes through the game's
 * queue, and widgets, errors and events are read back. Points come and go as a screenshot's pixels
 * and are flipped on the way. The constructor starts the runtime, while a window is made only when
 * a picture is first asked for.
 */
#include "playtest/driver.h"

#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/services/analytics.h"
#include "platform/ui/widgets.h"

namespace {

// Between a screenshot's pixels and the game's screen points, either way.
Vec2 Flipped(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

}  // namespace

Driver::Driver(const Options& options, AudioOutput audio) : earlierErrors(Log::Count(Log::Level::Error)) {
    RuntimeConfig config = ConfigureGame(options);
    // Held in a member, so that the folder outlasts this constructor.
    if (config.dataFolder.empty()) config.dataFolder = temporaryData.emplace().Path();
    config.audio = audio;
    runtime.emplace(std::move(config));
    Widgets::CheckFonts();
    Analytics::OnSent().Add<Tracked>(*this, [this](const std::string& name) { events.push_back(name); });
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        downloads::AwaitQuickAnswers();
        runtime->RunFrame(1.0 / FramesPerSecond);
    }
}

void Driver::Touch(int finger, TouchPhase phase, Vec2 point) {
    // On a screen 600 high, a pixel at y 100 is the point at y 500.
    input_queue::AddTouch(finger, phase, Flipped(point));
}

void Driver::Key(KeyCode key, bool pressed) { input_queue::AddKey(key, pressed); }

std::vector<Driver::SeenWidget> Driver::SeenWidgets() const {
    std::vector<SeenWidget> seen;
    for (const ListedWidget& widget : Widgets::List()) {
        const Rect& area = widget.screenRect;
        seen.push_back({widget.path, widget.text, Flipped(area.Center()), area.Size(), widget.touchable});
    }
    return seen;
}

// Errors logged before this driver was made are left out; those of its own start count.
int Driver::ErrorCount() const { return Log::Count(Log::Level::Error) - earlierErrors; }

Driver::Shot Driver::Draw() {
    // The graphics are built on the window, so it is made first, and both are kept for later
    // shots.
    if (!graphics)
        graphics.emplace(window.emplace(WindowConfig{.size = Screen::Size(), .mode = WindowMode::Hidden}));
    DrawStats stats;
    runtime->Redraw([&] { stats = graphics->Draw(Widgets::BuildOverlay()); });
    return {graphics->Capture(), stats};
}
