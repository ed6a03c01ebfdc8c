// Leaving the yard for the city: from the end window after an interstitial that the remote record may ask
// for, or at once from a skip. Either way the yard counts as done.
#include "core/analytics/fb_analytics.h"
#include "core/loading/loading_manager.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/tutorial/before_play_banners.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/storage/settings.h"

namespace {

// Real seconds around the advert, which may come while the end window holds the game.
constexpr float BeforeAdvert = 0.2f, AfterAdvert = 0.1f;

void HideAdvertBackdrop() {
    if (AdsManagerWrapper::Instance && AdsManagerWrapper::Instance->bg)
        AdsManagerWrapper::Instance->bg->Hide();
}

}  // namespace

void TutorialManager::NEW_EndTutorial() { StartRoutine(showAds()); }

Routine TutorialManager::showAds() {
    co_await RealSeconds(BeforeAdvert);
    AdsManagerWrapper* adverts = AdsManagerWrapper::Instance.Ptr();
    if (MorvaneDataManager::Instance && RemoteData().TTEndInterAd == 1 && adverts &&
        adverts->IsInterstitialAvailable())
        adverts->ShowInterstitial();
    co_await RealSeconds(AfterAdvert);
    MoveOnFromTutorial();
}

void TutorialManager::MoveOnFromTutorial() {
    HideAdvertBackdrop();
    if (Loader) loadingManager::In(*Loader).AimAt(GameScene::GamePlayMain);
    ApplyBeforePlayBanners();
    if (Loader) Loader->Show();
    HideAdvertBackdrop();
    Settings::SetInt(keys::TutorialSceneDone, 1);
    FbAnalytics::Instance().LogEvent("Tutorial_skip");
}
