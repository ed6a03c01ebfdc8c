/*
 * Counts frames and real seconds together, and turns them into a rounded average each time
 * `updateInterval` has passed.
 */
#include "gameplay/secret_mode/menus/fps_counter.h"

#include <cmath>
#include <string>

#include "gameplay/secret_mode/flow/level_init.h"
#include "platform/base/time.h"
#include "platform/ui/text.h"

namespace secret_mode {

void FPSCounter::OnStart() {
    const GameSettings* settings = Resources::FindGameSettings();
    if (!settings || !settings->showFPSCounter) Hide();
}

void FPSCounter::OnUpdate() {
    ++frames;
    elapsed += Time::RealDelta();
    if (elapsed < updateInterval) return;
    // 30 frames in 0.5 s show 60; dividing by the time really elapsed allows for the last frame
    // overrunning the interval.
    shown = static_cast<int>(std::lround(frames / elapsed));
    frames = 0;
    elapsed = 0;
    if (text) text->SetText(std::to_string(shown) + " FPS");
}

}  // namespace secret_mode
