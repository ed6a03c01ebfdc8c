/*
 * Counts down on the panel and then shows the rewarded interstitial with its reward, unless the
 * player declines first.
 */
#include "frontend/adverts/rewarded_inter_panel.h"

#include <fmt/core.h>

#include "frontend/adverts/ads_manager_wrapper.h"
#include "platform/ui/text.h"

void RewardedInterPanel::OnEnable() { StartRoutine(CountDown()); }

void RewardedInterPanel::Nothanks() {
    if (NothankAd) AdsManagerWrapper::Instance->ShowInterstitial();
    Close();
}

// Real time, because offers are made while the game is paused.
Routine RewardedInterPanel::CountDown() {
    // Shows 5, 4, 3, 2, 1, a second each; the count lives in the field, so `Close` must refill it
    // for the next opening.
    for (; i > 0; --i) {
        msg->SetText(fmt::format("Ads Starting in {} sec", i));
        co_await RealSeconds(1);
    }
    AdsManagerWrapper::Instance->ShowRewardedInterStitial(Reward);
    Close();
}

void RewardedInterPanel::Close() {
    i = NoticeSeconds;
    Hide();
}
