// The two kinds of advert that pay, for the facade. The reward is paid from the per-frame step, never from
// the network's call-back.
#pragma once

#include "frontend/adverts/advert_kind.h"
#include "frontend/adverts/completion.h"

class RewardingKind : public AdvertKind {
public:
    // Earned, and not yet paid.
    bool isRewarded = false;
    Completion RewardHandle;

    void OnUpdate() override;

protected:
    using AdvertKind::AdvertKind;

    // False when nothing was shown, which leaves the reward of an advert that is already up as it is.
    bool ShowFor(Completion action);
};

class Rewarded : public RewardingKind {
public:
    Rewarded();

    bool isAdAvailable() { return HoldsAdOrLoads(); }
    void ShowAd(Completion action);

private:
    void AfterClose() override { LoadFromFirstUnit(); }
};

class RewardedInterstitial : public RewardingKind {
public:
    RewardedInterstitial();

    bool IsAdAvailable() { return HoldsAdOrLoads(); }
    // Loads the next at once, without waiting for this one to close.
    void ShowAd(Completion action);
};
