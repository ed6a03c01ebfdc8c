// What adverts pay in the menu: coins, XP, and a step towards the secret mode. An advert that is not there
// pays nothing; the offer's dialog says so.
#include "core/flow/global_timer.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/menu/main_menu.h"
#include "platform/scene/object.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

constexpr int AdvertCoins = 1000;
constexpr int AdvertXP = 1000;

void Switch(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void MainMenu::AddCoinsRequest() { Switch(CoinsDialogBox, true); }
void MainMenu::AddXPRequest() { Switch(XPDialogBox, true); }

// The offer's Watch: with no video to show, the dialog gives way to the one that says so.
void MainMenu::AddCoins() {
    AdsManagerWrapper& adverts = *AdsManagerWrapper::Instance;
    if (!adverts.IsRewardedVideoAvailable() && !adverts.IsRewardedInterstitialAvailable()) {
        Switch(CoinsDialogBox, false);
        Switch(VideoNotAvailableDialogBox, true);
        return;
    }
    adverts.ItemPickAdsCheck({*this, &MainMenu::AddCoinsByVideo});
}

void MainMenu::AddXP() {
    AdsManagerWrapper& adverts = *AdsManagerWrapper::Instance;
    if (!adverts.IsRewardedVideoAvailable() && !adverts.IsRewardedInterstitialAvailable()) {
        Switch(XPDialogBox, false);
        Switch(VideoNotAvailableDialogBox, true);
        return;
    }
    adverts.ItemPickAdsCheck({*this, &MainMenu::AddXPByVideo});
}

void MainMenu::AddCoinsByVideo() {
    Settings::SetInt(CoinsKey, Settings::GetInt(CoinsKey) + AdvertCoins);
    UpdateEconomy();
    Switch(CoinsDialogBox, false);
    if (RewardBoxText) RewardBoxText->SetText("You have been awarded 1000 Coins!");
    Switch(RewardBox, true);
}

void MainMenu::AddXPByVideo() {
    Settings::SetInt(XPKey, Settings::GetInt(XPKey) + AdvertXP);
    UpdateEconomy();
    Switch(XPDialogBox, false);
    if (RewardBoxText) RewardBoxText->SetText("You have been awarded 1000 XP!");
    Switch(RewardBox, true);
}

void MainMenu::CheckSpecialReward() { WatchSpecialReward(); }
void MainMenu::CheckSpecialReward1() { Switch(sPECIALrEWARD, false); }

void MainMenu::WatchSpecialReward() {
    AdsManagerWrapper& adverts = *AdsManagerWrapper::Instance;
    if (!adverts.IsRewardedVideoAvailable() && !adverts.IsRewardedInterstitialAvailable()) {
        Switch(VideoNotAvailableDialogBox, true);
        return;
    }
    adverts.ItemPickAdsCheck({*this, &MainMenu::WatchSpecialRewardCom});
}

// Once the count reaches the need, or has passed it after the need was lowered, the mode is the player's.
void MainMenu::WatchSpecialRewardCom() {
    TotalAds = RemoteData().MSRewardqty;
    const int watched = Settings::GetInt(keys::SecretModeAdverts) + 1;
    Settings::SetInt(keys::SecretModeAdverts, watched);
    if (ModeUnlockNoText) ModeUnlockNoText->SetText(fmt::format("{}/{}", watched, TotalAds));
    if (TotalAds <= 0 || watched < TotalAds || Settings::GetInt(keys::SecretModeUnlock) == 1) return;
    if (GlobalTimer::Instance) GlobalTimer::Instance->IsTimerStop = true;
    Switch(SecretModeLock, false);
    Settings::SetInt(keys::SecretModeUnlock, 1);
    if (ModeSelectionBtn) {
        if (const Ref<Button> button = ModeSelectionBtn->Get<Button>()) button->SetInteractable(true);
    }
    Switch(Adwatch, false);
    ModSelection(1);
}
