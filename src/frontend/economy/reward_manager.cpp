/*
 * Pays coins or XP into the settings when the advert wrapper calls back, then swaps the offer
 * dialog for the reward box. The request methods only open an offer. The add methods hand the
 * wrapper a callback, and the stored totals change in that callback alone.
 */
#include "frontend/economy/reward_manager.h"

#include <fmt/core.h>

#include "frontend/adverts/ads_manager_wrapper.h"
#include "platform/scene/spawn.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

namespace {

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The scene's first one serves; a copy goes.
void RewardManager::OnCreate() {
    if (instance && instance.Ptr() != this) {
        Self().Hide();
        Destroy(Self());
        return;
    }
    instance = this;
}

void RewardManager::AddCoinsRequest() { SetShown(CoinsDialogBox, true); }

void RewardManager::AddXPRequest() { SetShown(XPDialogBox, true); }

void RewardManager::AddCoins() {
    if (AdsManagerWrapper::Instance)
        AdsManagerWrapper::Instance->ItemPickAdsCheck({*this, &RewardManager::AddCoinsByVideo});
}

void RewardManager::AddXP() {
    if (AdsManagerWrapper::Instance)
        AdsManagerWrapper::Instance->ItemPickAdsCheck({*this, &RewardManager::AddXPByVideo});
}

void RewardManager::AddCoinsByVideo() {
    Settings::AddInt(CoinsKey, CoinsReward);
    SetShown(CoinsDialogBox, false);
    SetShown(RewardBox, true);
    if (RewardBoxText) RewardBoxText->SetText(fmt::format("You have been awarded {} Coins!", CoinsReward));
    // Raised after the new total is stored, so a listener that rereads the settings, as the main
    // menu does, finds the coins just paid.
    if (CoinsXpUpadateEvent.HasListeners()) CoinsXpUpadateEvent.Raise();
}

// Nothing on screen counts XP as it grows, so no one is told.
void RewardManager::AddXPByVideo() {
    Settings::AddInt(XPKey, XPReward);
    SetShown(XPDialogBox, false);
    SetShown(RewardBox, true);
    if (RewardBoxText) RewardBoxText->SetText(fmt::format("You have been awarded {} XP!", XPReward));
}
