// What the buttons of the timer's screens do.
#include "core/analytics/fb_analytics.h"
#include "core/flow/banner_rule.h"
#include "core/flow/global_timer.h"
#include "core/loading/loading_manager.h"
#include "frontend/adverts/ad_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/manager/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/scene/scenes.h"

namespace {
constexpr float LeaveDelay = 3;
}

void GlobalTimer::PauseGame() {
    // The overlay may be unseen and letting touches through, which would leave the pause screen's
    // buttons out of reach.
    OpacityTime(true);
    pauseScreen->Show();
    Time::SetScale(0);
    ApplyBannerRule();
}

void GlobalTimer::ResumeGame() {
    RectHideFun();
    // Shown whatever `TopMediumReactBanner` says, unlike in `ApplyBannerRule`.
    AdsManagerWrapper::Instance->ShowSmartBanner();
    pauseScreen->Hide();
    Time::SetScale(1);
}

void GlobalTimer::RestartGame() {
    LeavePauseFor(*loadingScreen);
    CallAfter(LeaveDelay, &GlobalTimer::ReloadSecretMode);
}

void GlobalTimer::Home() {
    LeavePauseFor(*loadingScreen1);
    FbAnalytics::Instance().LogEvent("SM_TO_HM");
    CallAfter(LeaveDelay, &GlobalTimer::LoadMainMenu);
}

void GlobalTimer::LoadMainGamePlay() {
    loadingManager::In(*loadingScreen1).AimAt(GameScene::GamePlayMain);
    if (GameManager::Instance) loadingScreen1->Show();
    pauseScreen->Hide();
    // The panel fills in game time, which the pause screen had stopped.
    Time::SetScale(1);
    ApplyBannerRule();
    FbAnalytics::Instance().LogEvent("SM_TO_GP");
}

void GlobalTimer::StopCallTimer(bool stop) {
    // This sets the flag of the scene's `GameManager`, not `IsTimerStop`, so the countdown of this
    // overlay runs on.
    if (GameManager::Instance) GameManager::Instance->IsTimeStop = stop;
}

void GlobalTimer::RectHideFun() { AdsManagerWrapper::Instance->HiderectBanner(); }

void GlobalTimer::DisableAllSounds(bool enabled) {
    // Acts on the sources found at the moment of the call; one created later keeps its own
    // setting.
    for (const Ref<AudioSource>& source : FindAllComponents<AudioSource>()) source->SetEnabled(enabled);
}

// What follows waits in game time, which the pause screen had stopped.
void GlobalTimer::LeavePauseFor(Object& screen) {
    ApplyBannerRule();
    screen.Show();
    pauseScreen->Hide();
    Time::SetScale(1);
}

// Goes by index where `LoadSecretMode` goes by name, so `secretModeIndex` has to follow when the
// order of the scenes changes.
void GlobalTimer::ReloadSecretMode() { Scenes::Load(secretModeIndex); }

void GlobalTimer::LoadMainMenu() {
    loadingManager& panel = loadingManager::In(*loadingScreen1);
    panel.AimAt(GameScene::MainMenu);
    panel.Show();
}

// A scene without a break has nothing to show.
void GlobalTimer::StartAdBreak() {
    if (AdManager::Instance) AdManager::Instance->CheckAdTime();
}

Routine GlobalTimer::ShowOkButton(float realSeconds) {
    // Real seconds, because game time may stand still behind a screen: at a time scale of 0 a wait
    // in game time would not end, and the button would stay hidden.
    co_await RealSeconds(realSeconds);
    OkButton->Show();
}
