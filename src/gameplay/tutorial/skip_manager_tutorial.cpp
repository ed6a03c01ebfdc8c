/*
 * Runs the yard's pause panel and its ways of skipping the lessons. At creation the remote record
 * decides which skip control exists; on a first run in mode 1 the per-frame countdown holds it
 * back, and its handlers then open the video panel or go straight to the skip. Pausing and the
 * skip button set the time scale to 0, so resuming, backing out, skipping and leaving all set it
 * to 1 again. Restart and home aim the loader here, while the skip has the tutorial manager aim
 * its own. The saved `TutorialSceneDone` key tells a first run from a later one.
 */
#include "gameplay/tutorial/skip_manager_tutorial.h"

#include <cmath>
#include <string>

#include "core/analytics/fb_analytics.h"
#include "core/audio/sound_manager.h"
#include "core/loading/loading_manager.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/tutorial/before_play_banners.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// An object without a `Button` is left as it is.
void SetLive(const Ref<Object>& object, bool live) {
    if (!object) return;
    if (const Ref<Button> button = object->Get<Button>()) button->SetInteractable(live);
}

// Without a data manager the callers work on a default-made record, so their mode checks need no
// test of their own.
ServerGameData Remote() { return MorvaneDataManager::Instance ? RemoteData() : ServerGameData{}; }

bool YardDoneBefore() { return Settings::GetInt(keys::TutorialSceneDone) != 0; }

// Empty when the sound manager, its `BGM` object or the audio source on it is missing; the callers
// test for that.
Ref<AudioSource> Music() {
    if (!SoundManager::Instance || !SoundManager::Instance->BGM) return {};
    return SoundManager::Instance->BGM->Get<AudioSource>();
}

void SwitchMusicOn() {
    if (SoundManager::Instance && SoundManager::Instance->BGM) SoundManager::Instance->BGM->Show();
}

AdsManagerWrapper* Adverts() { return AdsManagerWrapper::Instance.Ptr(); }

}  // namespace

// Only mode 1 has the tap area or the skip button. On a first run they wait for the countdown; once the yard
// has been left before, the one of its kind is there at once.
void SkipManagerTutorial::OnCreate() {
    const ServerGameData remote = Remote();
    // Mode 2's button is only ever switched on here; in the other modes it keeps the state the
    // scene gave it.
    if (remote.TTRewardAdOnOff == SkipForFree) SetShown(SkipButtonWithOut_Ad, true);
    SetShown(PauseButton, remote.TutPauseBtn_OnOff == 1);
    // Both mode 1 controls start hidden, and the return below leaves them so in any other mode.
    // `ShowSkipControl` brings one of them back.
    SetShown(TapToSkip, false);
    SetShown(SkipButton, false);
    SetLive(SkipButton, false);
    if (remote.TTRewardAdOnOff != SkipAfterCountdown) return;
    if (Settings::GetInt(keys::TutorialSceneDone) == 1) {
        SetShown(timerTextBg, false);
        ShowSkipControl(remote.TTPorB);
        return;
    }
    SetShown(timerTextBg, true);
    currentTime = remote.TTSkipTime;
}

// The countdown of a first run; the skip control appears when it runs out.
void SkipManagerTutorial::OnUpdate() {
    // The saved key is read on each update, so the countdown also stops if the yard is marked done
    // while it runs. `isTimercomplete` keeps the control and its event from coming twice.
    if (Settings::GetInt(keys::TutorialSceneDone) != 0 || isTimercomplete) return;
    const ServerGameData remote = Remote();
    if (remote.TTRewardAdOnOff != SkipAfterCountdown) return;
    currentTime -= Time::Delta();
    // Clamped at 0 and rounded to the nearest whole number: 2.6 reads 3, 2.4 reads 2, and the last
    // 0.4 already reads 0 while the control is still held back.
    if (TimerText) TimerText->SetText(" " + std::to_string(std::lround(std::max(currentTime, 0.0f))));
    // A `TTSkipTime` of 0 or less gets past this on the first update, so the control comes at
    // once.
    if (currentTime > 0) return;
    SetShown(timerTextBg, false);
    ShowSkipControl(remote.TTPorB);
    FbAnalytics::Instance().LogEvent("SkipTimerUp_Tutorial");
    isTimercomplete = true;
}

void SkipManagerTutorial::ShowSkipControl(int kind) {
    if (kind == TapArea) {
        SetShown(TapToSkip, true);
    } else if (kind == SkipButtonKind) {
        SetShown(SkipButton, true);
        // `OnCreate` made the button unclickable, so showing it alone would leave it dead.
        SetLive(SkipButton, true);
    }
}

// Time stops before the branch. On a later run `SkipTutorial` starts it again at its end; on a
// first run it stays stopped under the video panel until `SkipTutorial` or `BackToCutscen` is
// called.
void SkipManagerTutorial::OnSkipButtonClick() {
    Time::SetScale(0);
    if (YardDoneBefore()) return SkipTutorial();
    SetShown(WatchVideoPanal, true);
}

// The skip is handed to the adverts wrapper as a callback and not run from here. `SkipTutorial`
// and `BackToCutscen` both put the bar away again.
void SkipManagerTutorial::SkipButtonLogic() {
    if (AdsManagerWrapper* adverts = Adverts())
        adverts->ItemPickAdsCheck({*this, &SkipManagerTutorial::SkipTutorial});
    SetShown(RewaredBar, true);
}

// The loader fills its bar in game time, so the skip lets time run again.
void SkipManagerTutorial::SkipTutorial() {
    FbAnalytics::Instance().LogEvent("Adscomplete_Tutorial");
    TutorialManager* manager = TutorialManager::Instance.Ptr();
    if (manager) {
        // The closing tour hides this interface and shows the two objects switched off below, so a
        // skip in the middle of the tour has to turn all three back.
        SetShown(manager->MasterUserInterface, true);
        // Also saves the yard as done, so `YardDoneBefore` holds from here on.
        manager->MoveOnFromTutorial();
        SetShown(manager->InteractableTutorialObject, false);
        SetShown(manager->InteractableTutorialObjectModels, false);
    }
    ApplyBeforePlayBanners();
    if (manager) SetShown(manager->Loader, true);
    SetShown(adNotAvaible, false);
    SetShown(WatchVideoPanal, false);
    SetShown(RewaredBar, false);
    Time::SetScale(1);
}

// Declines the skip offer: its panels go away, the mode 1 control is shown and live again so that
// the offer can be taken later, and the lessons run on.
void SkipManagerTutorial::BackToCutscen() {
    SetShown(adNotAvaible, false);
    SetShown(WatchVideoPanal, false);
    SetShown(RewaredBar, false);
    const ServerGameData remote = Remote();
    if (remote.TTRewardAdOnOff == SkipAfterCountdown) ShowSkipControl(remote.TTPorB);
    Time::SetScale(1);
}

void SkipManagerTutorial::Pause() {
    if (const Ref<AudioSource> music = Music()) music->Stop();
    if (SoundManager::Instance) {
        // Stopped before the click sound is asked for, so that this stop cannot cut the click
        // short.
        if (SoundManager::Instance->AudioPlayer) SoundManager::Instance->AudioPlayer->Stop();
        SoundManager::Instance->Play_Button_clickSound();
    }
    SetShown(PausePanel, true);
    ApplyBeforePlayBanners();
    StartRoutine(Adsshow());
    Time::SetScale(0);
}

// Real time, because the game is paused while it waits.
Routine SkipManagerTutorial::Adsshow() {
    co_await RealSeconds(PauseAdvertDelay);
    // Looked up after the wait, so what counts is whether an advert is ready at that moment.
    AdsManagerWrapper* adverts = Adverts();
    if (adverts && adverts->IsInterstitialAvailable()) adverts->ShowInterstitial();
}

void SkipManagerTutorial::Resume() {
    SwitchMusicOn();
    SetShown(PausePanel, false);
    if (AdsManagerWrapper* adverts = Adverts()) {
        adverts->HiderectBanner();
        adverts->ShowSmartBanner();
    }
    if (const Ref<AudioSource> music = Music()) music->Play();
    Time::SetScale(1);
}

// Restart and home hand over to the loader, which fills its bar in game time.
void SkipManagerTutorial::Restart() {
    // Drops a pause advert still waiting in `Adsshow`: a restart 0.4 real seconds after the pause
    // comes before `PauseAdvertDelay` is over, and no advert follows.
    StopRoutines();
    SetShown(PauseButton, false);
    SetShown(PausePanel, false);
    SwitchMusicOn();
    Leave(GameScene::TutorialScene);
}

void SkipManagerTutorial::Home() {
    SetShown(PauseButton, false);
    SetShown(PausePanel, false);
    if (AdsManagerWrapper* adverts = Adverts()) adverts->HiderectBanner();
    Leave(GameScene::MainMenu);
}

// The scene is set before the loader is shown, so the loader does not come up without its
// destination. Time runs again even when there is no loader, because `Pause` left it at 0.
void SkipManagerTutorial::Leave(GameScene scene) {
    if (Loader) {
        loadingManager::In(*Loader).AimAt(scene);
        Loader->Show();
    }
    Time::SetScale(1);
}
