/*
 * Drives the intro as a chain of events whose bindings call back into this component: creation
 * sets up the skip offer, the start launches `StartCutscen`, and a delayed call ends the film.
 * Meanwhile `OnUpdate` counts the timed offer down on a first run. The natural end goes through
 * `EndMainCutscen` and `LoadingEnd`, a skip through `Skip`, and both meet in `HandOver`, which
 * switches this object off. The stored `IntroSeen` decides which skip a later run gets.
 */
#include "gameplay/cutscenes/main_cutscen_manager.h"

#include <cmath>

#include "core/analytics/fb_analytics.h"
#include "core/audio/sound_and_captions.h"
#include "core/launch/user_consent_manager.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/render/quality.h"
#include "platform/scene/object.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

// Remote values. On a first run, a value outside these three leaves the film playing with no skip
// offered from here.
enum SkipMode { TimedOffer = 1, FreeSkip = 2, NoIntro = 3 };
enum OfferKind { AdvertOffer = 0, DirectButton = 1 };

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetInteractable(const Ref<Object>& object, bool on) {
    if (!object) return;
    if (const Ref<Button> button = object->Get<Button>()) button->SetInteractable(on);
}

bool IntroSeen() { return Settings::GetInt(keys::IntroSeen) == 1; }

void Send(const std::string& event) { FbAnalytics::Instance().LogEvent(event); }

Ref<AdsManagerWrapper> Adverts() { return AdsManagerWrapper::Instance; }

}  // namespace

void MainCutscenManager::OnCreate() { InvockFunction.Raise(); }

void MainCutscenManager::OnStart() {
    if (const Ref<AdsManagerWrapper> adverts = Adverts()) adverts->ShowSmartBanner();
    const bool lowQuality = MorvaneDataManager::Instance && MorvaneDataManager::Instance->isLowQualityMobile;
    ChangeQualitySetting(lowQuality ? Quality::Low : Quality::Full);
    StartFunction.Raise();
    if (RemoteData().MCSRewardAdOnOff == NoIntro) LoadingEnd();
    // Coming back from the background may bring an advert, from here on.
    if (Adverts()) UserConsentManager::SetBackgroundAppOpenLoad();
}

void MainCutscenManager::InlizeMainCutscen() {
    if (IntroSeen()) {
        SetShown(SkipButton, true);
        SetInteractable(SkipButton, true);
        SetShown(timerTextBg, false);
    } else if (RemoteData().MCSRewardAdOnOff == FreeSkip) {
        CallAfter(FreeSkipDelay, &MainCutscenManager::SkipWithOutAd);
    } else if (RemoteData().MCSRewardAdOnOff == TimedOffer) {
        // `OnUpdate` takes a count of 0 or less as run out, and `currentTime` starts at 0, so it
        // must be filled before the first update or the offer would come at once.
        currentTime = RemoteData().MCSSkipTime;
        SetShown(SkipButton, false);
        SetInteractable(SkipButton, false);
        SetShown(timerTextBg, true);
    }
    // `StartCutscen` waits in game time, which would not move if an earlier pause had left the
    // scale at 0.
    Time::SetScale(1);
}

void MainCutscenManager::LoadMainCutscen() { StartRoutine(StartCutscen()); }

Routine MainCutscenManager::StartCutscen() {
    SetShown(MainCutscen, false);
    co_await Seconds(StartDelay);
    CutscenStart.Raise();
    SetShown(MainCutscen, true);
    SetShown(DummyLoading, false);
    // A second `LoadMainCutscen` would otherwise leave two repeats adding to `time`. The first
    // report comes after 30 s, so with the default `cutSceneTime` of 40 a full run sends only
    // `maincutsenTimer_30`.
    CancelCall(&MainCutscenManager::counttimeEvent);
    CallRepeating(ProgressStep, ProgressStep, &MainCutscenManager::counttimeEvent);
    CallAfter(cutSceneTime, &MainCutscenManager::EndCutscen);
    Send("maincutsen_start");
}

void MainCutscenManager::counttimeEvent() {
    time += ProgressStep;
    Send("maincutsenTimer_" + std::to_string(time));
}

void MainCutscenManager::OnUpdate() {
    if (IntroSeen() || RemoteData().MCSRewardAdOnOff != TimedOffer || isTimercomplete) return;
    currentTime -= Time::Delta();
    const bool offersAdvert = RemoteData().MCSPorB == AdvertOffer;
    // Rounded to the nearest second: 4.6 left shows 5, and the last half second shows 0 before the
    // offer comes.
    if (TimerText) TimerText->SetText(" " + std::to_string(static_cast<int>(std::lround(currentTime))));
    if (currentTime > 0) return;
    if (offersAdvert) {
        CutscenSkipTimerComplete.Raise();
    } else if (RemoteData().MCSPorB == DirectButton && !DirectSkipButtonOn_off) {
        // The count goes on below 0, out of sight.
        SetShown(timerTextBg, false);
        // This branch does not set `isTimercomplete`, so `OnUpdate` keeps counting each frame; the
        // flag makes the button appear just once.
        DirectSkipButtonOn_off = true;
        SetShown(DirectSkipButton, true);
    }
}

void MainCutscenManager::SkipTimerEnd() {
    SetShown(timerTextBg, false);
    SetShown(SkipButton, true);
    SetInteractable(SkipButton, true);
    isTimercomplete = true;
    Send("maincutsen_skipTimer_Complete");
}

void MainCutscenManager::OnSkipButtonClick() {
    // With the offer open the scale stays 0 until `BackToCutscen` or `Skip` restores it; once the
    // intro has been seen, `Skip` restores it within this same call.
    Time::SetScale(0);
    if (!IntroSeen()) {
        SetShown(WatchVideoPanal, true);
        PauseFilmSounds(true);
    } else {
        Skip();
        Send("watchCompleteAd_skipped_mainCutscen");
    }
}

void MainCutscenManager::SkipButtonLogic() {
    const Ref<AdsManagerWrapper> adverts = Adverts();
    // Asked first, since a request that finds nothing calls nothing back; the offer stays open either way.
    const bool ready =
        adverts && (adverts->IsRewardedVideoAvailable() || adverts->IsRewardedInterstitialAvailable());
    if (adverts) adverts->ItemPickAdsCheck({*this, &MainCutscenManager::Skip});
    SetShown(RewaredBar, true);
    if (!ready) SetShown(adNotAvaible, true);
}

void MainCutscenManager::BackToCutscen() {
    SetShown(adNotAvaible, false);
    SetShown(WatchVideoPanal, false);
    Time::SetScale(1);
    PauseFilmSounds(false);
}

// Sound runs on at time scale 0, so the film's music and voices wait with its picture.
void MainCutscenManager::PauseFilmSounds(bool paused) {
    if (!MainCutscen) return;
    for (const Ref<AudioSource>& sound : MainCutscen->GetAllInTree<AudioSource>()) {
        if (paused) {
            sound->Pause();
        } else {
            sound->Resume();
        }
    }
}

void MainCutscenManager::Skip() {
    Time::SetScale(1);
    SetShown(MainCutscen, false);
    Settings::SetInt(keys::TutorialPlayed1, 1);
    Settings::SetInt(keys::IntroSeen, 1);
    // Only a 0 is replaced, so a higher value already stored, say 2, is not set back to 1.
    if (Settings::GetInt(keys::TutorialPlayed) == 0) Settings::SetInt(keys::TutorialPlayed, 1);
    for (const Ref<Object>& shown : {timerTextBg, adNotAvaible, WatchVideoPanal, SkipButton}) {
        SetShown(shown, false);
    }
    CancelCall(&MainCutscenManager::counttimeEvent);
    // A skip is not an ending of its own: no interstitial follows it.
    CancelCall(&MainCutscenManager::EndCutscen);
    // If `LoadingEnd` still runs after this, it hides the film and returns, so the hand-over is
    // not done twice.
    SkipPressed = true;
    HandOver();
    Send("CutSceneSkip");
}

void MainCutscenManager::SkipWithOutAd() { SetShown(skipwithOut_ad, true); }

void MainCutscenManager::EndCutscen() { CutScenComplete.Raise(); }

void MainCutscenManager::EndMainCutscen() {
    Settings::SetInt(keys::IntroSeen, 1);
    const Ref<AdsManagerWrapper> adverts = Adverts();
    if (adverts && RemoteData().MCSEndInter == 1 && adverts->IsInterstitialAvailable())
        adverts->ShowInterstitial();
    LoadingEnd();
}

// Reached from `EndMainCutscen`, which has stored `IntroSeen`, or straight from `OnStart` in mode
// 3; this method does not store it itself.
void MainCutscenManager::LoadingEnd() {
    SetShown(MainCutscen, false);
    if (SkipPressed) return;
    if (Settings::GetInt(keys::TutorialPlayed) == 0) Settings::SetInt(keys::TutorialPlayed, 1);
    CancelCall(&MainCutscenManager::counttimeEvent);
    HandOver();
}

// The second loading picture, the loader after it, and this object off, with the offers on it.
void MainCutscenManager::HandOver() {
    ShowBannersForPlay();
    SetShown(DummyLoadingFOrad, true);
    // Falls due 4 s later, when this object is already off, so the loader's coming depends on
    // pending calls running on for a switched-off object.
    CallAfter(HandOverDelay, &MainCutscenManager::LoadWithDelay);
    soundAndCaptionHandler::ShowButtons(false);
    Self().SetActive(false);
}

void MainCutscenManager::ShowBannersForPlay() {
    const Ref<AdsManagerWrapper> adverts = Adverts();
    if (!adverts) return;
    // The two remote switches are independent: with this one 0 and `React_OnOFF` 1, the smart
    // banner goes and the rectangular one comes.
    if (RemoteData().TopMediumReact_Bfor_GamPlay != 1) {
        adverts->HideBanner();
    } else {
        adverts->ShowSmartBanner();
    }
    if (RemoteData().React_OnOFF == 1) adverts->ShowRectBanner1();
}

void MainCutscenManager::LoadWithDelay() { SetShown(Loader, true); }

void MainCutscenManager::ChangeQualitySetting(int Index) { Quality::SetLevel(Index); }

void CutscenManager::OnStart() {
    Send("Start_MainCutScen_LirraRobot");
    StartRoutine(HideDummy());
}

Routine CutscenManager::HideDummy() {
    // Game time, so a pause at scale 0 lengthens this wait.
    co_await Seconds(Timeis);
    SetShown(DummyCancvas, false);
}

void CutscenManager::MainCutScenEnd() { Send("End_MainCutScen_LirraRobot"); }

void hideOnvideoLogo::OnEnable() { soundAndCaptionHandler::ShowButtons(false); }
