/*
 * Starts the advert network, loads the kinds of advert one after another, and passes requests on
 * to the component that holds the kind asked for. `initialize` starts the network, whose started
 * event runs the staged loading; the flag set at the end of that opens the availability answers
 * and most of the shows. A reward travels as a `Completion`, handed to a rewarded kind or left on
 * the reward panel.
 */
#include "frontend/adverts/ads_manager_wrapper.h"

#include <array>

#include "core/remote/morvane_data_manager.h"
#include "core/singletons/keep_first.h"
#include "frontend/adverts/app_open.h"
#include "frontend/adverts/banner_ad.h"
#include "frontend/adverts/interstitial.h"
#include "frontend/adverts/rewarded.h"
#include "frontend/adverts/rewarded_inter_panel.h"
#include "platform/base/log.h"
#include "platform/services/adverts/adverts.h"
#include "platform/ui/text.h"

namespace {

constexpr float StageSeconds = 0.2f;
constexpr float BackdropSeconds = 0.5f;

// The remote `Rewarded_Order`. Any other value offers no reward.
constexpr int InterstitialFirst = 0;
constexpr int VideoFirst = 1;

}  // namespace

void AdsManagerWrapper::OnCreate() {
    // Returning here keeps a duplicate from hooking the network's event, which would start a
    // second round of loading.
    if (!KeepFirst(Instance, *this)) return;
    Adverts::OnStarted().Add(*this, &AdsManagerWrapper::NetworkStarted);
    _banner->OnVacated.Add(*TopBannerBar, &Object::Hide);
}

void AdsManagerWrapper::initialize(bool /*consent*/) {
    Adverts::Start();
    if (!testDeviceIds.empty()) Adverts::RegisterTestDevices(testDeviceIds);
}

void AdsManagerWrapper::NetworkStarted(const std::vector<AdapterStatus>& adapters) {
    for (const AdapterStatus& adapter : adapters) {
        ::Log::Debug("Adapter: {} {}", adapter.name, adapter.ready ? "is initialized." : "not ready.");
    }
    StartRoutine(LoadInStages());
}

Routine AdsManagerWrapper::LoadInStages() {
    Log("Init Success");
    // The wait follows only a kind that was loaded. With two of the three active, the app-open
    // load starts about 0.4 seconds after the first one; with none active, at once.
    const std::array<Ref<AdvertKind>, 3> spacedOut{_inter, _rewarded, _rewardInter};
    for (const Ref<AdvertKind>& kind : spacedOut) {
        if (!kind->Active) continue;
        kind->LoadAd();
        co_await Seconds(StageSeconds);
    }
    if (_appOpen->Active) _appOpen->LoadAd();
    // Set once the loads have been asked for, not once they have filled, so the availability
    // methods must ask the kind as well.
    InitSucceded = true;
}

bool AdsManagerWrapper::IsInterstitialAvailable() { return InitSucceded && _inter->isAdAvailable(); }
bool AdsManagerWrapper::IsRewardedVideoAvailable() { return InitSucceded && _rewarded->isAdAvailable(); }

bool AdsManagerWrapper::IsRewardedInterstitialAvailable() {
    return InitSucceded && _rewardInter->IsAdAvailable();
}

void AdsManagerWrapper::ShowInterstitial() {
    if (!InitSucceded) return;
    _inter->ShowAd();
    Bgshow();
}

void AdsManagerWrapper::ShowCpinterstitial() {
    if (InitSucceded) _cp->ShowAd();
}

void AdsManagerWrapper::ShowOpenAdIfAvailable() {
    if (InitSucceded) _appOpen->ShowAd();
}

void AdsManagerWrapper::ShowRewardedVideo(Completion action) {
    if (InitSucceded) _rewarded->ShowAd(std::move(action));
}

void AdsManagerWrapper::ShowRewardedInterStitial(Completion action) {
    if (InitSucceded) _rewardInter->ShowAd(std::move(action));
}

void AdsManagerWrapper::ShowRewardedInterStitialHandler(Completion action, std::string_view message,
                                                        bool NoThanksAd) {
    if (IsRewardedInterstitialAvailable()) {
        // The panel gets its action, message and choice before it is shown, so it never opens with
        // those of an earlier offer.
        RewardPanel->Reward = std::move(action);
        RewardPanel->RewardMsg->SetText(message);
        RewardPanel->NothankAd = NoThanksAd;
        RewardPanel->Show();
    } else if (NoThanksAd && InitSucceded) {
        // A plain interstitial pays nothing: the action is dropped here without being called.
        _inter->ShowAd();
    }
}

void AdsManagerWrapper::ItemPickAdsCheck(Completion action) {
    // With 1, a rewarded video is tried first and a rewarded interstitial only if there is none;
    // with 0, the other way round. Any other value shows at most a plain interstitial, and the
    // action never runs.
    switch (RemoteData().Rewarded_Order) {
        case VideoFirst:
            if (IsRewardedVideoAvailable()) return ShowRewardedVideo(action);
            if (IsRewardedInterstitialAvailable()) ShowRewardedInterStitial(action);
            break;
        case InterstitialFirst:
            if (IsRewardedInterstitialAvailable()) return ShowRewardedInterStitial(action);
            if (IsRewardedVideoAvailable()) ShowRewardedVideo(action);
            break;
        default:
            if (RemoteData().Intersitial_OnOff == 1 && IsInterstitialAvailable()) ShowInterstitial();
    }
}

void AdsManagerWrapper::ShowSmartBanner() {
    // Checked before the bar is shown, because `ShowBanner` does not look at the flag and an empty
    // bar would be left up.
    if (!InitSucceded) return;
    TopBannerBar->Show();
    ShowBanner(AdvertPosition::Top, adaptiveSize);
}

void AdsManagerWrapper::ShowBanner(AdvertPosition position, AdvertSize size) {
    _banner->ShowAd(position, size);
}

void AdsManagerWrapper::HideBanner() {
    TopBannerBar->Hide();
    _banner->HideAd();
}

void AdsManagerWrapper::ShowRectBanner(AdvertPosition position, AdvertSize size) {
    if (InitSucceded) _rectBanner->ShowAd(position, size);
}

void AdsManagerWrapper::ShowRectBanner1() {
    ShowRectBanner(AdvertPosition::BottomLeft, AdvertSize::MediumRectangle);
}

void AdsManagerWrapper::HiderectBanner() {
    if (InitSucceded) _rectBanner->HideAd();
}

void AdsManagerWrapper::Bgshow() { StartRoutine(Flash(bg)); }
void AdsManagerWrapper::BgshowAO() { StartRoutine(Flash(bgAO)); }

// Real seconds let the backdrop go away even while the time scale is 0, as in an advert break. The
// reference is taken by value, so the routine keeps its own across the wait.
Routine AdsManagerWrapper::Flash(Ref<Object> backdrop) {
    backdrop->Show();
    co_await RealSeconds(BackdropSeconds);
    backdrop->Hide();
}

void AdsManagerWrapper::Log(std::string_view line) {
    if (_log) _log->SetText(line);
}
