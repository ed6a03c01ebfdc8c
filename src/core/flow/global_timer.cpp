// The countdown and its badge. `global_timer_actions.cpp` has what the buttons do.
#include "core/flow/global_timer.h"

#include "core/analytics/fb_analytics.h"
#include "core/flow/banner_rule.h"
#include "core/loading/game_scene.h"
#include "core/remote/morvane_data_manager.h"
#include "gameplay/manager/game_manager.h"
#include "platform/base/time.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace {

constexpr float BadgeMoveDelay = 1;
constexpr float UnlockNoticeSeconds = 3;

bool IsBetweenQuests() {
    const Ref<GameManager> manager = GameManager::Instance;
    return manager && (manager->CallScreenFirstTimeActive || manager->CallScreenTimeActive);
}

}  // namespace

int64_t GlobalTimer::RemainingSeconds() const {
    return static_cast<int64_t>(std::max(currentGlobalTimer, 0.0));
}

std::string GlobalTimer::RemainingText() const {
    const int64_t seconds = RemainingSeconds();
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void GlobalTimer::OpacityTime(bool visible) {
    _CanvasGroup->Alpha = visible ? 1 : 0;
    _CanvasGroup->BlocksTouches = visible;
}

// A build without the secret mode's scene keeps the player in the city: the countdown only stops.
void GlobalTimer::LoadSM() {
    if (!Scenes::Has(scene_names::SecretMode)) return;
    Settings::SetInt(keys::SecretModeTimerDone, 1);
    Settings::SetInt(keys::SecretModeUnlock, 1);
    OpacityTime(true);
    TimerImage->Hide();
    UnlockedPopup->Show();
    CallAfter(UnlockNoticeSeconds, &GlobalTimer::LoadSecretMode);
    FbAnalytics::Instance().LogEvent("SM_TC");
}

void GlobalTimer::LoadSecretMode() {
    Time::SetScale(0);
    Scenes::LoadAsync(scene_names::SecretMode);
    if (GameManager::Instance) GameManager::Instance->MasterUserInterface->Hide();
    loadingScreen->Show();
    ApplyBannerRule();
    FbAnalytics::Instance().LogEvent("GP_TO_SM");
}

void GlobalTimer::OnCreate() { KeepFirst(Instance, *this); }

void GlobalTimer::OnStart() {
    maxGlobalTimer = currentGlobalTimer = RemoteData().SecretModeTimer;
    Scenes::OnLoaded().Add(*this, &GlobalTimer::EnterScene);
    if (Settings::GetInt(keys::SecretModeUnlock) == 1) IsTimerStop = true;
    CallAfter(BadgeMoveDelay, &GlobalTimer::PlaceBadge);
}

void GlobalTimer::OnUpdate() {
    if (IsTimerStop) return TimerImage->Hide();
    currentGlobalTimer -= Time::Delta();
    // The badge shows whole seconds: the text is written again only when one has passed.
    const int64_t seconds = RemainingSeconds();
    if (std::exchange(shownSeconds, seconds) != seconds) TimerText->SetText(RemainingText());
    if (currentGlobalTimer > 0) return;
    IsTimerStop = true;
    // Otherwise the end of the next quest unlocks it.
    if (IsBetweenQuests()) LoadSM();
}

void GlobalTimer::EnterScene() {
    loadingScreen->Hide();
    loadingScreen1->Hide();
    Time::SetScale(1);
    CallAfter(BadgeMoveDelay, &GlobalTimer::PlaceBadge);
}

void GlobalTimer::PlaceBadge() {
    // The badge moves into the scene's spot, and so keeps to the spot's corner at every width.
    for (const TimerAnchors& anchor : timerImageAnchors) {
        if (anchor.name == Scenes::CurrentName()) TimerImage->SetParent(anchor.RectTrans, Keep::LocalPose);
    }
}
