/*
 * Shows an advert with a reward attached and pays that reward later: the network's event only sets
 * `isRewarded`, and the next `OnUpdate` runs the stored action.
 */
#include "frontend/adverts/rewarded.h"

#include <utility>

void RewardingKind::OnUpdate() {
    // The flag falls before the action runs, so one earning pays once.
    if (std::exchange(isRewarded, false)) RewardHandle();
}

bool RewardingKind::ShowFor(Completion action) {
    if (!HoldsAdOrLoads() || !AdView->Show()) return false;
    // A flag left from the advert before would otherwise pay the new action at the next update.
    isRewarded = false;
    RewardHandle = std::move(action);
    AdView->OnRewarded.Add(*this, [this] { isRewarded = true; });
    return true;
}

Rewarded::Rewarded()
    : RewardingKind(AdvertFormat::Rewarded, {"Rewarded Loading with ID Number",
                                             "Rewarded Loaded with ID Number", "Rewarded Failed to Load"}) {}

void Rewarded::ShowAd(Completion action) {
    Log("Rewarded Show Called");
    ShowFor(std::move(action));
}

RewardedInterstitial::RewardedInterstitial()
    : RewardingKind(AdvertFormat::RewardedInterstitial,
                    {"RewardInterStitial Loading ID Number", "", "RewardInterStitial Failed to Load"}) {}

void RewardedInterstitial::ShowAd(Completion action) {
    if (!ShowFor(std::move(action))) return;
    Log("RewardInterStitial Showed");
    LoadFromFirstUnit();
}
