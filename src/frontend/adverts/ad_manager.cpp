/*
 * Stops game time, runs the advert break as a routine, and sets time going again when the break or
 * a dialog is closed. `CheckAdTime` starts the routine, which ends either in the window that says
 * there is no advert, left for `NoAdsToDisplayBack` to close, or in `TapToContinue`, which ends
 * the quest or hands over to the rating panel. These paths share one time scale, so a new way out
 * must set it too, or play stays stopped.
 */
#include "frontend/adverts/ad_manager.h"

#include "core/flow/global_timer.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/shop/kavrin_shop.h"
#include "gameplay/manager/game_manager.h"
#include "platform/audio/audio.h"
#include "platform/base/time.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// Scenes wire what they need of the break and the dialogs: whatever is missing is left alone.
void Switch(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SwitchAt(const std::vector<Ref<Object>>& objects, size_t index, bool shown) {
    // A short list is allowed: with three entries, index 4 switches nothing.
    if (index < objects.size()) Switch(objects[index], shown);
}

// After a quest, or a break, the player may be asked for a rating first: once, until they have rated.
bool RatingIsDue() {
    const ServerGameData& remote = RemoteData();
    if (remote.IsRateUsShow != 1 || Settings::GetInt(keys::Rated) != 0) return false;
    // Zero asks after whichever quest has just ended. With 5, the rating is due only while the
    // manager's current quest is 5, and never without a manager.
    if (remote.QuestNoForRateUs == 0) return true;
    return GameManager::Instance && GameManager::Instance->CurrentQuest == remote.QuestNoForRateUs;
}

}  // namespace

void AdManager::OnCreate() {
    // A later one does not replace the one already held.
    if (!Instance) Instance = this;
}

void AdManager::CheckAdTime() {
    Time::SetScale(0);
    Switch(WaitingForAdWindow, true);
    StartRoutine(AdBreak());
    if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(false);
}

// Real time, because play is stopped for the whole break.
Routine AdManager::AdBreak() {
    if (timeText) timeText->SetText("SHOWING AD");
    co_await RealSeconds(BreakNotice);
    AdsManagerWrapper& adverts = *AdsManagerWrapper::Instance;
    if (!adverts.IsInterstitialAvailable()) {
        co_await RealSeconds(NoAdvertWait);
        // The routine ends here with play still stopped; the window's way back,
        // `NoAdsToDisplayBack`, sets the scale to 1.
        Switch(WaitingForAdWindow, false);
        Switch(NoAdToDisplayWindow, true);
        co_return;
    }
    // The banner is off the screen for as long as the interstitial is given, and comes back before
    // play does.
    adverts.HideBanner();
    adverts.ShowInterstitial();
    // Whether the network showed it or not, the break ends on time.
    co_await RealSeconds(AdvertSeconds);
    adverts.ShowSmartBanner();
    Switch(RobotSkinCh, false);
    if (KVShop::KavrinShop::Instance) KVShop::KavrinShop::Instance->shopUI.EnableShopObjects(false);
    TapToContinue();
}

void AdManager::NoAdsToDisplayBack() {
    Switch(NoAdToDisplayWindow, false);
    Switch(WaitingForAdWindow, false);
    Time::SetScale(1);
}

void AdManager::TapToContinue() {
    // The stored flag flips at each call: a stored 0 reads as false and leaves 1, so the next call
    // reads true.
    AlternateAd = Settings::GetInt(keys::AlternateAd) != 0;
    Settings::SetInt(keys::AlternateAd, AlternateAd ? 0 : 1);
    Audio::SetVolume(1);
    Time::SetScale(1);
    Switch(TapToContinueWindow, false);
    Switch(WaitingForAdWindow, false);
    if (RatingIsDue() && rateus) {
        // The panel ends the quest when it closes.
        rateus->Show();
        // The scale was set to 1 above, so it has to be stopped again while the rating panel is
        // up.
        Time::SetScale(0);
    } else if (GameManager::Instance) {
        GameManager::Instance->DeactivateQuest();
    }
    if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(true);
}

void AdManager::BacktoGameplay() {
    if (GameManager::Instance) GameManager::Instance->SHowTrafic();
    for (const Ref<Object>& box :
         {VideoNotAvailableDialogBox, CoinsDialogBox, VideoNotAvailableDialogBox1, CoinsDialogBox1}) {
        Switch(box, false);
    }
    if (RewardimageBox1) RewardimageBox1->Hide();
    Time::SetScale(1);
}

void AdManager::RewardedImagesShow(RewardImage image) {
    // Everything is hidden first, so that nothing from an earlier offer stays beside the new
    // picture.
    for (const Ref<Object>& picture : RewardImagesShow) Switch(picture, false);
    for (size_t i = 0; i < RewardImagesShow.size() && i < SkinCh_Open.size(); ++i) {
        Switch(SkinCh_Open[i], false);
        SwitchAt(SkinCh_Unlock, i, false);
    }
    SwitchAt(RewardImagesShow, static_cast<size_t>(image), true);
    if (image == RewardImage::Skin || image == RewardImage::LirraSkin) {
        const bool lirra = image == RewardImage::LirraSkin;
        SwitchAt(SkinCh_Open, lirra ? 2 : 1, true);
        Switch(LirraSkinCh, lirra);
        Switch(RobotSkinCh, !lirra);
    }
}

void AdManager::ShowInterstialRewardedAd() {
    Switch(RewardedInterstialAdPanel, true);
    StartRoutine(CountThreeTwoOne());
}

// Real time, because the game is paused while the panel counts.
Routine AdManager::CountThreeTwoOne() {
    // Shows 3, 2 and 1 for a real second each, so the panel closes after about three.
    for (int left = 3; left > 0; --left) {
        if (RewardedInterstialAdPanelText) RewardedInterstialAdPanelText->SetText(std::to_string(left));
        co_await RealSeconds(1);
    }
    Switch(RewardedInterstialAdPanel, false);
}

void AdManager::ShowAdonClose() {
    // Unless the remote switch is exactly 1, nothing happens at all: no advert, no panel, and the
    // time scale is left as it was.
    if (RemoteData().CloseAd_OnOff != 1) return;
    AdsManagerWrapper::Instance->ShowInterstitial();
    Switch(BackToGameplayPanel, true);
    Time::SetScale(1);
}
