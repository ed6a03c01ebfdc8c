/*
 * Chooses in `OnStart` between asking and going on to the splash, and lets the answer pick the way
 * from there. The steps after an answer are delayed calls on this component, timed by
 * `SplashDelay` or by `LoadingTime`. The stored settings carry the answer and the advert's session
 * mark from one launch to the next.
 */
#include "core/launch/user_consent_manager.h"

#include "core/launch/direct_start.h"
#include "core/loading/loading_manager.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/version_reset.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/adverts/app_open.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/services/web/web.h"
#include "platform/storage/settings.h"

namespace {

// After declining: how long before the loader is full the fetch begins, and how long it is then given.
constexpr float FetchLead = 4;
constexpr float FetchSeconds = 3;

// Values of the remote `AppOpenSession`.
constexpr int NotInFirstSession = 1;
constexpr int OnlyInFirstSession = 2;

void StoreAnswer(bool accepted) {
    Settings::SetInt(keys::UserConsent, accepted);
    // Set for a refusal too, so that declining is also an answer and the panel does not come back
    // at the next launch.
    Settings::SetInt(keys::TermsShown, 1);
}

// Notes that a session has passed, where the rule depends on that.
bool TakeAppOpenTurn(int rule) {
    // Any other rule lets the advert through and stores nothing, so after a later change to 1 or 2
    // the next call still counts as the first session.
    if (rule != NotInFirstSession && rule != OnlyInFirstSession) return true;
    const bool isFirstSession = Settings::GetInt(keys::AppOpenShouldLoad) == 0;
    Settings::SetInt(keys::AppOpenShouldLoad, 1);
    // With rule 1 the first call gives false and later ones true; with rule 2 it is the other way
    // round.
    return isFirstSession == (rule == OnlyInFirstSession);
}

}  // namespace

void UserConsentManager::OnClickYes() {
    StoreAnswer(true);
    GoToSplash();
}

void UserConsentManager::OnClickNo() {
    StoreAnswer(false);
    TermsPanel->Hide();
    loadingManager& panel = loadingManager::In(*loading);
    panel.LoadingTime = LoadingTime;
    panel.AimAt(GameScene::Cutscene);
    loading->Show();
    // The advert comes last: it holds game time, and the intro takes over all the same.
    const float fetchAt = std::max(LoadingTime - FetchLead, 0.f);
    // With a `LoadingTime` of 10 the fetch starts at 6 s, the timer and shop at 9 s and the advert
    // at 10 s. With 3 the fetch starts at once, and the other two both fall at 3 s. The timer
    // reads the record as it starts, hence the gap after the fetch.
    CallAfter(fetchAt, &UserConsentManager::StartRemoteRecord);
    CallAfter(fetchAt + FetchSeconds, &UserConsentManager::StartTimerAndShop);
    CallAfter(LoadingTime, &UserConsentManager::ShowAppOpen);
}

void UserConsentManager::MoreGames(const std::string& link) { Web::OpenLink(link); }

void UserConsentManager::SetBackgroundAppOpenLoad() {
    AppOpen& advert = *AdsManagerWrapper::Instance->_appOpen;
    if (RemoteData().AO != 1) {
        advert.OnFocus = false;
        return advert.UnsubscribeEvent();
    }
    if (RemoteData().AppOpenFromBackground != 1) return;
    // The exchange marks the advert as armed and gives the old mark, so later calls leave here.
    if (std::exchange(MorvaneDataManager::Instance->LoadAppOpen, 1) != 0) return;
    advert.UnsubscribeEvent();
    advert.OnFocus = true;
    advert.SubscribeEvent();
}

void UserConsentManager::OnCreate() {
    // This has to happen before `OnStart` reads `TermsShown`. A direct start keeps its settings.
    if (!DirectStart::Instance) ResetIfNewVersion();
}

void UserConsentManager::OnStart() {
    const bool isFirstScene = Scenes::CurrentIndex() == IndexOf(GameScene::UserConsent);
    if (isFirstScene && Settings::GetInt(keys::TermsShown) == 0) {
        TermsPanel->Show();
    } else {
        // Nobody was asked, so the stored answer stands.
        GoToSplash();
    }
    AdsManagerWrapper::Instance->initialize(true);
}

void UserConsentManager::GoToSplash() {
    TermsPanel->Hide();
    loading->Show();
    CallAfter(SplashDelay, &UserConsentManager::LoadSplash);
}

void UserConsentManager::LoadSplash() { Scenes::LoadAsync(scene_names::SplashTest); }

void UserConsentManager::StartRemoteRecord() { FireBaseData->Show(); }

void UserConsentManager::StartTimerAndShop() {
    GlobalTimerCanves->Show();
    if (ShopKv) ShopKv->Show();
}

void UserConsentManager::ShowAppOpen() {
    AdsManagerWrapper& adverts = *AdsManagerWrapper::Instance;
    adverts.HideBanner();
    // `TakeAppOpenTurn` writes to the settings, so it is asked last: while `AO` is off, no session
    // is used up.
    if (RemoteData().AO == 1 && TakeAppOpenTurn(RemoteData().AppOpenSession)) adverts.ShowOpenAdIfAvailable();
}
