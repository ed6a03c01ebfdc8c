/*
 * Builds three loading screens on one skeleton: a hidden canvas whose panel holds the sunset city,
 * the flying hero, the logo and a progress strip. AddLoadingScreen makes that skeleton and returns
 * references to its root, panel and strip; each public function then decides what drives the
 * strip. One hands it to a `loadingManager` with a set time, one swaps the gauge for a swinging
 * piece of bar, and one hands it to a `SplashScript`. Callers get the root back still hidden, and
 * show it themselves.
 */
#include "content/screens/loading/loader.h"

#include "content/screens/loading/flying_hero.h"
#include "content/screens/loading/galloping_lirra.h"
#include "content/screens/loading/progress_strip.h"
#include "content/screens/loading/sunset_city.h"
#include "content/screens/logo.h"
#include "content/screens/theme/flourish.h"
#include "content/screens/theme/panels.h"
#include "core/loading/loading_manager.h"
#include "core/loading/splash_script.h"
#include "core/utilities/event_relays.h"

using namespace theme;

namespace {

struct LoadingScreen {
    Object& root;
    Object& panel;
    ProgressStrip strip;
};

LoadingScreen AddLoadingScreen(Object& parent, std::string name) {
    Object& root = AddCanvas(parent, std::move(name), Tier::Loading);
    root.Hide();
    Object& panel = AddWidget(root, "Panel").Self();
    // The sky fills the panel, so blocking touches on it covers the whole screen.
    AddSunsetCity(panel).BlocksTouches = true;
    AddFlyingHero(panel, {anchor::Center, {170, 80}});
    AddLogo(panel, LogoCorner);
    return {root, panel, AddProgressStrip(panel, "LOADING")};
}

}  // namespace

Object& AddLoader(Object& parent, std::string analyticsEvent, float seconds) {
    const auto [root, panel, strip] = AddLoadingScreen(parent, "Loader");
    auto& manager = panel.Add<loadingManager>();
    manager.LoadingTime = seconds;
    manager.LoadingFireBaseEvent = std::move(analyticsEvent);
    manager.slider = strip.AddGauge();
    manager.PercentageText = strip.percentage;
    manager.LoadingText = strip.heading;
    manager.LoadingInfo = strip.heading.Self();
    manager.ishowLoadingInfo = true;
    manager.NextPanal = root;
    // A panel that closes hides itself too, and callers show only the root.
    root.Add<OnEnableDisableGameObject>().onEnableGameObject.Bind(panel, &Object::Show);
    return root;
}

Object& AddLoadingCover(Object& parent) {
    constexpr float RunnerShare = 0.25f, LapSeconds = 2.2f;
    const auto [root, panel, strip] = AddLoadingScreen(parent, "LoadingCover");
    strip.percentage.Hide();

    // With no progress to show, a short piece of the bar swings from end to end.
    Widget& runner = FillOf(strip.bar).GetWidget();
    // Measured before Span narrows the piece to a quarter. On a bar 620 wide the piece is 155
    // wide, and a swing of 620 * 0.75 / 2 = 232.5 either way from the middle just brings it to the
    // ends.
    const float reach = runner.Size().x * (1 - RunnerShare) / 2;
    runner.Span(Rect::Around(anchor::Center, {RunnerShare, 1}));
    runner.Add<Flourish>([reach](float seconds) {
        return Look{.shift{reach * Wave(seconds, LapSeconds), 0}};
    });
    AddGallopingLirra(panel, {anchor::Bottom, {-410, 70}});
    return root;
}

Object& AddIndexLoader(Object& parent) {
    const auto [root, panel, strip] = AddLoadingScreen(parent, "IndexLoader");
    auto& script = root.Add<SplashScript>();
    // Off while its fields are being set; the activator turns it on later.
    script.Disable();
    script.timepassStrings = strip.heading;
    script.percentLoadedText = strip.percentage;
    script.fillBar = FillOf(strip.bar);
    script.fillBar->SetFillAmount(0);
    root.Add<LoadingActivator>().m_splashScript = script;
    return root;
}
