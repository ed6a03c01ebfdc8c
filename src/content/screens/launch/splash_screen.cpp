/*
 * Puts the logo and the progress strip on one canvas and hands the strip's gauge and percentage to
 * the scene.
 */
#include "content/screens/launch/splash_screen.h"

#include "content/screens/loading/progress_strip.h"
#include "content/screens/logo.h"
#include "content/screens/theme/flourish.h"
#include "content/screens/theme/panels.h"
#include "core/launch/load_test_scene.h"
#include "platform/sequence/ease.h"

using namespace theme;

namespace {

// It swoops in from the left, as the hero flies, and then hovers.
Look LogoEntrance(float seconds) {
    constexpr float Delay = 0.3f, FlightSeconds = 0.7f;
    // `away` falls from 1 to 0: until 0.3 s the logo waits 560 units to the left, and from 1 s on
    // just the hover of 3 units is left.
    const float away = 1 - Eased(Ease::Overshoot, Clamp01((seconds - Delay) / FlightSeconds));
    return {.shift = Vec2(-560, -60) * away + Vec2(0, 3 * Wave(seconds, 3.2f)), .turn = 10 * away};
}

}  // namespace

void AddSplashScreen(LoadTestScene& scene) {
    Object& canvas = AddCanvas("SplashScreen", Tier::Screen);
    AddLogo(canvas, LogoCorner).Add<Flourish>(LogoEntrance);

    const ProgressStrip strip = AddProgressStrip(canvas, "GETTING READY");
    scene.slider = strip.AddGauge();
    scene.PercentageText = strip.percentage;
}
