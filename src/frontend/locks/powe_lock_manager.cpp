/*
 * Shows padlocks over buttons as the remote record allows, and takes one away for good once its
 * advert has been watched. At the start both groups are shown first, then whatever the settings
 * mark as unlocked is hidden. A click remembers the padlock's index, pauses the game and fills the
 * shared offer dialog, whose watch button asks for the advert. The completion callback stores the
 * unlock under the remembered index and starts time again; the countdown panel ends in the same
 * callback.
 */
#include "frontend/locks/powe_lock_manager.h"

#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ad_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/locks/lockinfo.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// Padlocks of the second group that go with some of its quantities.
constexpr int SecondGroupExtra = 16;

// Gives a default-built record when there is no data manager, so callers need no check of their
// own.
ServerGameData Remote() { return MorvaneDataManager::Instance ? RemoteData() : ServerGameData{}; }

bool InGroupRange(int quantity) { return quantity >= 1 && quantity <= PoweLockManager::GroupLimit; }

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Ref<Text>& text, const std::string& words) {
    if (text) text->SetText(words);
}

template <class Owner, class Call>
void Rebind(const Ref<Button>& button, Owner& owner, Call call) {
    if (!button) return;
    // The dialog's buttons are shared, so handlers from an earlier opening go first; otherwise one
    // press would run the old and the new ones together.
    button->OnClick.RemoveAdded();
    button->OnClick.Add(owner, call);
}

}  // namespace

void PoweLockManager::OnCreate() {
    if (!Instance) Instance = this;
}

// Padlocks that neither group shows keep what the scene gave them.
void PoweLockManager::OnStart() {
    const ServerGameData remote = Remote();
    if (remote.GPPowerUnlockAdOnOff == 1 && InGroupRange(remote.GPPowerLockQty)) {
        for (int i = 0; i < remote.GPPowerLockQty; ++i) ShowLock(i);
    }
    if (remote.GPTPUnlockOnOff == 1 && InGroupRange(remote.GPTPLockQty)) {
        // With a quantity of 3 and `PlayerIndex` at 12, `i` runs from 0 to 3 and shows 12 to 15,
        // with 16 added at 1 and 17 and 18 added at 3.
        for (int i = 0; i <= remote.GPTPLockQty; ++i) {
            ShowLock(PlayerIndex + i);
            if (i == 1) ShowLock(SecondGroupExtra);
            if (i == 3) {
                ShowLock(SecondGroupExtra + 1);
                ShowLock(SecondGroupExtra + 2);
            }
        }
    }
    // Has to follow both groups, so that a stored unlock wins over the remote record.
    for (int n = 0; n < static_cast<int>(PowerLock.size()); ++n) {
        if (Settings::GetInt(keys::AbilityLock(n)) == 1) SetShown(PowerLock[n], false);
    }
}

void PoweLockManager::ShowLock(int index) {
    // An index past the end is ignored, so the remote quantities may ask for more padlocks than
    // the scene has.
    if (index >= 0 && index < static_cast<int>(PowerLock.size())) SetShown(PowerLock[index], true);
}

void PoweLockManager::LockButtonClick_Fun(int Id) {
    AdManager* ads = AdManager::Instance.Ptr();
    const ServerGameData remote = Remote();
    // The same switches hold for both groups.
    if (remote.GPPowerRewardAdType != 0 || remote.GPPowerUnlockAdOnOff != 1) {
        Log::Warning("AD NOT AVAILABLE");
        Time::SetScale(1);
        if (ads) {
            SetShown(ads->VideoNotAvailableDialogBox1, true);
            SetShown(ads->CoinsDialogBox1, false);
        }
        return;
    }
    // Kept in a field because the advert's callback takes no argument: `OnAdcomplete` reads the
    // padlock's index from here.
    CurrentCickButtonId = Id;
    Time::SetScale(0);
    if (!ads) return;
    // An unknown index or an empty slot still opens the offer, but with no name and with the
    // picture left as it was.
    const bool known = Id >= 0 && Id < static_cast<int>(PowerLock.size()) && PowerLock[Id];
    const Ref<Lockinfo> info = known ? PowerLock[Id]->Get<Lockinfo>() : Ref<Lockinfo>();
    const std::string name = info ? info->LockName : std::string();
    SetShown(ads->CoinsDialogBox1, true);
    if (ads->RewardimageBox1) {
        if (info) ads->RewardimageBox1->SetSprite(info->Icon);
        ads->RewardimageBox1->Self().Show();
    }
    SetText(ads->CoinsBoxTextHeading1, "Unlock " + name);
    SetText(ads->CoinBoxTextDescription1, "Watch An Ad to get " + name);
    SetText(ads->RewardText1, "You have unlocked a  " + name);
    Rebind(ads->WatchVideoBtn1, *this, &PoweLockManager::ShowRewarded_ad);
    Rebind(ads->WatchAdBoxBackBtn1, *ads, &AdManager::BacktoGameplay);
}

// No advert to show: nothing happens, and the offer waits for the player to go back.
void PoweLockManager::ShowRewarded_ad() {
    if (AdsManagerWrapper::Instance)
        AdsManagerWrapper::Instance->ItemPickAdsCheck({*this, &PoweLockManager::OnAdcomplete});
}

void PoweLockManager::OnAdcomplete() {
    const int index = CurrentCickButtonId;
    if (index >= 0 && index < static_cast<int>(PowerLock.size())) SetShown(PowerLock[index], false);
    Settings::SetInt(keys::AbilityLock(index), 1);
    if (AdManager* ads = AdManager::Instance.Ptr()) {
        SetShown(ads->CoinsDialogBox1, false);
        if (ads->RewardimageBox1) ads->RewardimageBox1->Self().Hide();
        SetShown(ads->RewardBox1, true);
    }
    Time::SetScale(1);
    // This delay counts scaled time, so the scale that the click set to 0 must be back at 1 for
    // the reward box to go.
    CallAfter(RewardSeconds, &PoweLockManager::RewardedBar);
}

void PoweLockManager::RewardedBar() {
    if (AdManager::Instance) SetShown(AdManager::Instance->RewardBox1, false);
}

void PoweLockManager::ShowInterstialRewardedAd() {
    SetShown(RewardedInterstialAdPanel, true);
    startAd = true;
    StartRoutine(CountDown());
}

// Real time: the game may be paused under the panel.
Routine PoweLockManager::CountDown() {
    for (int left = 3; left > 0; --left) {
        SetText(RewardedInterstialAdPanelText, std::to_string(left));
        co_await RealSeconds(1);
    }
    SetShown(RewardedInterstialAdPanel, false);
    // Closing the panel does not stop the count. It clears `startAd`, so the routine runs out here
    // without asking for an advert.
    if (startAd && AdsManagerWrapper::Instance)
        AdsManagerWrapper::Instance->ShowRewardedInterStitial({*this, &PoweLockManager::OnAdcomplete});
}

void PoweLockManager::CloseADDPanel() {
    startAd = false;
    SetShown(RewardedInterstialAdPanel, false);
    Time::SetScale(1);
}
