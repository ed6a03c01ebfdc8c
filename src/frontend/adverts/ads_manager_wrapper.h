// The one door to adverts, kept across scenes. The launch starts it; after that anything may ask for one.
//
//     AdsManagerWrapper::Instance->ItemPickAdsCheck({*this, &Shop::Unlock});
//
// A show that finds no advert shows nothing and calls nothing back, so a caller that wants to tell the player
// asks for availability first. Until `InitSucceded` the answers are no, and only `HideBanner`, `ShowBanner`
// and the backdrops act.
#pragma once

#include <string>
#include <vector>

#include "frontend/adverts/completion.h"
#include "platform/scene/component.h"
#include "platform/services/adverts/advert_network.h"

class AppOpen;
class BannerAd;
class Interstitial;
class Rewarded;
class RewardedInterPanel;
class RewardedInterstitial;
class Text;

class AdsManagerWrapper : public Component {
public:
    static inline Ref<AdsManagerWrapper> Instance;

    Ref<Interstitial> _inter;
    Ref<Interstitial> _cp;
    Ref<Rewarded> _rewarded;
    Ref<RewardedInterstitial> _rewardInter;
    Ref<BannerAd> _banner;
    Ref<BannerAd> _rectBanner;
    Ref<AppOpen> _appOpen;
    Ref<RewardedInterPanel> RewardPanel;
    Ref<Object> TopBannerBar;
    // The backdrops of an interstitial and of the app-open advert.
    Ref<Object> bg;
    Ref<Object> bgAO;
    Ref<Text> _log;  // optional
    std::vector<std::string> testDeviceIds;
    AdvertSize adaptiveSize = AdvertSize::Adaptive;
    bool InitSucceded = false;

    // The player's answer changes nothing: no request says anything about them.
    void initialize(bool consent);

    // Asking may start a load.
    bool IsInterstitialAvailable();
    bool IsRewardedVideoAvailable();
    bool IsRewardedInterstitialAvailable();

    void ShowInterstitial();
    void ShowCpinterstitial();
    void ShowOpenAdIfAvailable();

    // The action runs once, in the frame after the reward is earned, and never if the advert is closed
    // before.
    void ShowRewardedVideo(Completion action);
    void ShowRewardedInterStitial(Completion action);
    // The same after a countdown. With `NoThanksAd`, a player who declines or cannot be served gets a plain
    // one.
    void ShowRewardedInterStitialHandler(Completion action, std::string_view message, bool NoThanksAd);
    // The usual way to offer a reward: whichever kind the remote record prefers.
    void ItemPickAdsCheck(Completion action);

    void ShowSmartBanner();
    void ShowBanner(AdvertPosition position, AdvertSize size);
    void HideBanner();
    void ShowRectBanner(AdvertPosition position, AdvertSize size);
    // The medium rectangle, at the bottom left.
    void ShowRectBanner1();
    void HiderectBanner();

    void Bgshow();
    void BgshowAO();
    void Log(std::string_view line);

    void OnCreate() override;

private:
    void NetworkStarted(const std::vector<AdapterStatus>& adapters);
    Routine LoadInStages();
    Routine Flash(Ref<Object> backdrop);
};
