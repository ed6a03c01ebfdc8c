/*
 * After a pause, a routine shows and hides the parts by the sign of a sine whose speed changes
 * over `Duration`.
 */
#include "gameplay/secret_mode/support/flicker_effect.h"

#include <cmath>

#include "gameplay/secret_mode/support/math_utilities.h"
#include "platform/base/time.h"
#include "platform/scene/spawn.h"

namespace secret_mode {

void FlickerEffect::OnStart() { StartRoutine(Flicker()); }

Routine FlickerEffect::Flicker() {
    co_await Seconds(pauzeBeforeStart);
    const auto showAll = [this](bool on) {
        for (const Ref<Object>& part : GFX) {
            if (part) part->SetActive(on);
        }
    };
    for (float t = 0; t < 1; t += Time::Delta() / Duration) {
        // With speeds of 15 and 35, halfway through the share is 1 - cos(45°), about 0.29, which
        // gives about 20.9.
        const float speed = std::lerp(flickerSpeedStart, flickerSpeedEnd, MathUtilities::Coserp(0, 1, t));
        showAll(std::sin(static_cast<float>(Time::Now()) * speed) > 0);
        co_await NextFrame();
    }
    // The last blink may have left the parts shown.
    showAll(false);
    if (DestroyOnFinish) Destroy(Self());
}

}  // namespace secret_mode
