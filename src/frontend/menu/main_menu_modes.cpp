// The mode selection, after the shop's Continue, and the launch of the chosen mode through the loading panel.
#include "core/analytics/fb_analytics.h"
#include "core/flow/global_timer.h"
#include "core/loading/loading_manager.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/menu/main_menu.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"

namespace {

// These values are also the card numbers that `ModSelection` uses as indices, so the pictures and
// animators must be listed in this order.
enum Mode { OpenWorld, SecretMode, BossMode };

// Game time: the menu runs at time scale 1.
constexpr float SecretModeDelay = 4;

void Switch(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void MakeInteractable(const Ref<Object>& object, bool on) {
    if (!object) return;
    if (const Ref<Button> button = object->Get<Button>()) button->SetInteractable(on);
}

// The two special modes need a stored 1; the open world, like any other number, counts as
// unlocked.
bool IsUnlocked(int mode) {
    switch (mode) {
        case SecretMode: return Settings::GetInt(keys::SecretModeUnlock) == 1;
        case BossMode: return Settings::GetInt(keys::BossMode) == 1;
        default: return true;
    }
}

const char* SceneOf(int mode) {
    switch (mode) {
        case SecretMode: return scene_names::SecretMode;
        case BossMode: return scene_names::BossFightMode;
        default: return scene_names::GamePlayMain;
    }
}

AdsManagerWrapper* Adverts() { return AdsManagerWrapper::Instance ? &*AdsManagerWrapper::Instance : nullptr; }

}  // namespace

bool MainMenu::IsPlayable(int mode) { return IsUnlocked(mode) && Scenes::Has(SceneOf(mode)); }

// The open world has no lock object, so for it this does nothing.
void MainMenu::ShowLock(int mode, bool shown) const {
    if (mode == SecretMode) Switch(SecretModeLock, shown);
    if (mode == BossMode) Switch(BossModeLock, shown);
}

void MainMenu::SwitchToModeSelection() {
    // Either unlocked mode is enough to make the button usable. With only the boss fight unlocked,
    // the secret mode shows its lock, the boss card shows none, and the button works.
    for (const int mode : {SecretMode, BossMode}) {
        ShowLock(mode, !IsUnlocked(mode));
        if (IsUnlocked(mode)) MakeInteractable(ModeSelectionBtn, true);
    }
    ChangeHeader("Select Mode");
    Switch(ModeSelectionWindow, true);
    Switch(ModeSelectionCamera, true);
    // `BackToMainMenu` reverses this by passing true.
    if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(false);
    FbAnalytics::Instance().LogEvent("ModeSelect_LirraRobot");
    // The card last chosen, the open world at first, so that Next is there at once.
    ModSelection(currentModNumber);
}

void MainMenu::ModSelection(int a) {
    // A number without a card returns before anything changes, so the earlier choice stays
    // selected.
    if (a < 0 || a >= static_cast<int>(selectionImages.size())) return;
    for (const Ref<Object>& image : selectionImages) Switch(image, false);
    for (const Ref<Animator>& animator : ModeCardAnimators) {
        if (animator) animator->SetEnabled(false);
    }
    Switch(selectionImages[a], true);
    // The animators may be fewer than the pictures: with 3 pictures and 2 animators, card 2 is
    // marked but does not move.
    if (a < static_cast<int>(ModeCardAnimators.size()) && ModeCardAnimators[a]) {
        ModeCardAnimators[a]->SetEnabled(true);
    }
    Switch(NextButton, true);
    currentModNumber = a;
    // A mode whose scene this build lacks stays where it is, as a locked one does, but shows no lock.
    const bool playable = IsPlayable(a);
    // Only ever puts a lock up. Locks come down in `SwitchToModeSelection` and when the adverts
    // unlock the secret mode.
    if (!IsUnlocked(a)) ShowLock(a, true);
    MakeInteractable(NextButton, playable);
    if (NextButton) {
        if (const Ref<Animator> pulse = NextButton->Get<Animator>()) pulse->SetEnabled(playable);
    }
}

void MainMenu::NextScene() {
    // Tested again although Next is disabled for such a card, so that a call from elsewhere cannot
    // launch it either.
    if (!IsPlayable(currentModNumber)) return;
    AdsManagerWrapper* adverts = Adverts();
    if (RemoteData().MMIntersitial2 == 1 && adverts && adverts->IsInterstitialAvailable()) {
        adverts->ShowInterstitial();
    }
    switch (currentModNumber) {
        case OpenWorld: SwitchToOpenWorld(); break;
        case SecretMode: SwitchToSecretMode(); break;
        case BossMode: SwitchToBossMode(); break;
    }
}

void MainMenu::ApplyBannerRuleBeforePlay() {
    AdsManagerWrapper* adverts = Adverts();
    if (!adverts) return;
    // The two remote switches are independent: the first chooses between showing and hiding the
    // smart banner, the second adds the rectangle in either case.
    if (RemoteData().TopMediumReact_Bfor_GamPlay == 1) {
        adverts->ShowSmartBanner();
    } else {
        adverts->HideBanner();
    }
    if (RemoteData().React_OnOFF == 1) adverts->ShowRectBanner1();
}

// A build without the tutorial's scene sends the first run to the city.
void MainMenu::SwitchToOpenWorld() {
    // All three must hold. A remote value of 3 skips the tutorial even for a player who has never
    // finished it.
    const bool tutorial = RemoteData().TTRewardAdOnOff != 3 &&
                          Settings::GetInt(keys::TutorialSceneDone) != 1 &&
                          Scenes::Has(scene_names::TutorialScene);
    LoadScene(IndexOf(tutorial ? GameScene::TutorialScene : GameScene::GamePlayMain));
    ApplyBannerRuleBeforePlay();
}

void MainMenu::SwitchToSecretMode() {
    Switch(DummyLoading, true);
    ApplyBannerRuleBeforePlay();
    CallAfter(SecretModeDelay, &MainMenu::loadSecretMode_withDelay);
}

void MainMenu::loadSecretMode_withDelay() {
    Switch(DummyLoading, false);
    LoadScene(IndexOf(GameScene::secretMode));
}

void MainMenu::SwitchToBossMode() {
    LoadScene(IndexOf(GameScene::BossFightMod));
    if (AdsManagerWrapper* adverts = Adverts()) adverts->ShowRectBanner1();
}

void MainMenu::LoadScene(int gameScene) {
    if (!Loading) return;
    // The target is set before the panel appears, so the panel never shows without one. With no
    // panel the method returns early and no launch begins.
    loadingManager::In(*Loading).AimAt(static_cast<GameScene>(gameScene));
    Loading->Show();
}
