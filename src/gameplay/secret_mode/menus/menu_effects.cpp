/*
 * Runs both effects as routines started on enabling, which wait in real time and check that what
 * they change still exists.
 */
#include "gameplay/secret_mode/menus/menu_effects.h"

#include "platform/base/time.h"
#include "platform/ui/graphic.h"

namespace secret_mode {

void UISpriteFade::OnEnable() {
    if (graphic) StartRoutine(Fade());
}

Routine UISpriteFade::Fade() {
    // Set before the delay, so the picture waits at its starting alpha.
    graphic->SetAlpha(startAlpha);
    if (startDelay > 0) co_await RealSeconds(startDelay);
    for (float t = 0; t < fadeDuration; t += Time::RealDelta()) {
        if (graphic) graphic->SetAlpha(Lerp(startAlpha, endAlpha, t / fadeDuration));
        co_await NextFrame();
    }
    // The loop ends before `t / fadeDuration` reaches 1, so the exact end value is set here; a
    // duration of 0 comes straight to it.
    if (graphic) graphic->SetAlpha(endAlpha);
}

void ButtonFlicker::OnEnable() {
    if (target) flickering = StartRoutine(Flicker());
}

void ButtonFlicker::OnDisable() {
    StopRoutine(flickering);
    // The blinking may stop in its hidden half, which would leave the target invisible.
    if (target) target->Show();
}

Routine ButtonFlicker::Flicker() {
    while (target) {
        target->SetActive(!target->IsShown());
        co_await RealSeconds(interval);
    }
}

}  // namespace secret_mode
