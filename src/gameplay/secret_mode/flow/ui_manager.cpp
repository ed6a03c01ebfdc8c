/*
 * Shows and hides the mode's named screens, fades a shade over them, and handles pausing, resuming
 * and leaving. Opening a screen hides the others first, brings the touch controls in line with it
 * and then clears the shade. Pausing starts a delayed advert that resuming calls off. Restart and
 * home share one path: game time runs again, the loader appears, and after a wait it is told which
 * scene to read.
 */
#include "gameplay/secret_mode/flow/ui_manager.h"

#include "core/analytics/fb_analytics.h"
#include "core/flow/global_timer.h"
#include "core/loading/game_scene.h"
#include "core/loading/splash_script.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/secret_mode/flow/street_banners.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "platform/base/time.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace secret_mode {

namespace {

constexpr const char* TouchControls = "TouchScreenControls";
constexpr float MenuFadeSeconds = .5f, MenuFadeDelay = .3f;
// Real time: the pause screen has stopped the game.
constexpr float PauseAdvertDelay = .5f;
// The loader's own wait before it reads its scene is as long: the scene is set just in time.
constexpr float LeaveDelay = 3;

AdsManagerWrapper* Adverts() { return AdsManagerWrapper::Instance ? &*AdsManagerWrapper::Instance : nullptr; }

void Analytics(const char* name) { FbAnalytics::Instance().LogEvent(name); }

}  // namespace

void UIFader::Fade(FADE type, float duration, float delay) {
    // A fade still running would go on writing its own alpha to the same image, so it ends before
    // the new one starts.
    StopRoutines();
    StartRoutine(FadeCoroutine(type, duration, delay));
}

Routine UIFader::FadeCoroutine(FADE type, float duration, float delay) {
    // `FadeIn` takes alpha from 1 to 0 and `FadeOut` from 0 to 1: a `FadeIn` of .5 seconds stands
    // at 0.6 after .2.
    const float from = type == FADE::FadeIn ? 1.f : 0.f;
    const float to = 1 - from;
    img->SetEnabled(true);
    // Set before the delay, so the shade already covers the screen, or is clear, while the fade
    // waits.
    img->SetColor(img->GetColor().WithAlpha(from));
    co_await Seconds(delay);
    for (float t = 0; t < duration; t += Time::Delta()) {
        img->SetColor(img->GetColor().WithAlpha(Lerp(from, to, t / duration)));
        co_await NextFrame();
    }
    // The loop stops once `t` reaches the duration, so the last value it drew falls short of the
    // end; a duration of zero skips the loop and lands here at once.
    img->SetColor(img->GetColor().WithAlpha(to));
    if (type == FADE::FadeIn) img->SetEnabled(false);
}

void UIManager::OnCreate() {
    Instance = *this;
    if (AdsManagerWrapper* adverts = Adverts()) adverts->HiderectBanner();
    DisableAllScreens();
}

void UIManager::ShowMenu(const std::string& name, bool disableAllScreens) {
    if (disableAllScreens) DisableAllScreens();
    for (const UI_Screen& screen : UIMenus) {
        if (screen.UI_Name != name) continue;
        if (screen.UI_Gameobject) screen.UI_Gameobject->Show();
        // The nested call below opens the touch controls by name, and this stops it from going
        // round again.
        if (name == TouchControls) continue;
        const Ref<InputManager> input = InputManager::Instance;
        if (!input || input->inputType != INPUTTYPE::TOUCHSCREEN) continue;
        if (screen.showTouchControls) {
            ShowMenu(TouchControls, false);
        } else {
            CloseMenu(TouchControls);
        }
    }
    if (UI_fader) {
        UI_fader->Self().Show();
        UI_fader->Fade(FADE::FadeIn, MenuFadeSeconds, MenuFadeDelay);
    }
}

void UIManager::CloseMenu(const std::string& name) {
    for (const UI_Screen& screen : UIMenus) {
        if (screen.UI_Name == name && screen.UI_Gameobject) screen.UI_Gameobject->Hide();
    }
}

void UIManager::DisableAllScreens() {
    for (const UI_Screen& screen : UIMenus) {
        if (screen.UI_Gameobject) screen.UI_Gameobject->Hide();
    }
}

// Each opening asks for its own advert, so two openings ask twice.
void UIManager::Pause() {
    if (const Ref<GlobalTimer> timer = GlobalTimer::Instance) {
        timer->OpacityTime(true);
        timer->pauseScreen->Show();
    }
    ApplyStreetBannerRule();
    adsShowing = StartRoutine(Adsshow());
    Analytics("SM_Pause");
}

Routine UIManager::Adsshow() {
    co_await RealSeconds(PauseAdvertDelay);
    AdsManagerWrapper* adverts = Adverts();
    if (adverts && adverts->IsInterstitialAvailable()) adverts->ShowInterstitial();
}

void UIManager::Resume() {
    // Resuming within the half second of `PauseAdvertDelay` ends the wait, so no advert opens over
    // the running game.
    StopRoutine(adsShowing);
    if (PauseScreen) PauseScreen->Hide();
    if (AdsManagerWrapper* adverts = Adverts()) {
        adverts->HiderectBanner();
        adverts->ShowSmartBanner();
    }
    Time::SetScale(1);
    Analytics("SM_Resume");
}

// The loader fills its bar in game time, which the pause screen may have stopped.
void UIManager::Restart() {
    ApplyStreetBannerRule();
    Time::SetScale(1);
    if (Loader) Loader->Show();
    CallAfter(LeaveDelay, &UIManager::RestartGame);
}

void UIManager::Home() {
    ApplyStreetBannerRule();
    Time::SetScale(1);
    if (Loader) Loader->Show();
    CallAfter(LeaveDelay, &UIManager::GotoHome);
}

void UIManager::RestartGame() {
    // Without a loader, or without a `SplashScript` in it, no scene is set and only the event is
    // logged.
    if (const Ref<SplashScript> loader = Loader ? Loader->GetInTree<SplashScript>(Search::All) : nullptr)
        loader->DefaultSceneIndex = IndexOf(GameScene::secretMode);
    Analytics("SM_Restart");
}

void UIManager::GotoHome() {
    if (const Ref<SplashScript> loader = Loader ? Loader->GetInTree<SplashScript>(Search::All) : nullptr)
        loader->DefaultSceneIndex = IndexOf(GameScene::MainMenu);
    Analytics("SM_Home");
}

}  // namespace secret_mode
