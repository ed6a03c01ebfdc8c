// The open world's advert break and the dialogs that every watch-an-advert offer shares. The break stops
// play, shows "SHOWING AD" and then an interstitial or a window that says there is none; `TapToContinue`
// ends it, and ends the pause at a quest's end, which may hand over to the rating panel first.
//
// An offer fills one of the two dialog sets and binds its buttons, then waits for the reward:
//
//     ads.CoinsDialogBox->Show();
//     ads.CoinsBoxTextHeading->SetText("Robot Skin available");
//     ads.WatchVideoBtn->OnClick.RemoveAdded();
//     ads.WatchVideoBtn->OnClick.Add(manager, &GameManager::ShowRewarded);
//
// A scene wires only the windows that it uses; an operation leaves a missing one alone.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class Button;
class Image;
class Text;

// The picture that an offer shows, in the order of `RewardImagesShow`.
enum class RewardImage { Coins = 0, Skin = 1, EnvCar = 2, LirraSkin = 3, FightRing = 4 };

class AdManager : public Component {
public:
    // Real seconds: the break's first words, the advert, and the wait before the window that says none.
    static constexpr float BreakNotice = 0.3f, AdvertSeconds = 1, NoAdvertWait = 0.1f;

    static inline Ref<AdManager> Instance;

    bool AlternateAd = false;
    bool IsTimeOff = false;
    Ref<Object> WaitingForAdWindow, NoAdToDisplayWindow, TapToContinueWindow;
    Ref<Text> timeText;

    // The first dialog set: the offer, no video, and the reward given.
    Ref<Object> CoinsDialogBox, VideoNotAvailableDialogBox, RewardBox;
    Ref<Text> CoinsBoxTextHeading, CoinBoxTextDescription, RewardText;
    Ref<Button> WatchVideoBtn, CloseBtnADNotAvaible, WatchAdBoxBackBtn, RewardedCompleteBackBtn;
    Ref<Image> RewardimageBox;
    // The second.
    Ref<Object> CoinsDialogBox1, VideoNotAvailableDialogBox1, RewardBox1;
    Ref<Text> CoinsBoxTextHeading1, CoinBoxTextDescription1, RewardText1;
    Ref<Button> WatchVideoBtn1, CloseBtnADNotAvaible1, WatchAdBoxBackBtn1, RewardedCompleteBackBtn1;
    Ref<Image> RewardimageBox1;

    // The countdown at a quest's end, which the quest's end drives.
    Ref<Object> CountDownText;
    Ref<Text> showingAdText;
    // Shown in the offer for a skin.
    Ref<Object> RobotSkinCh, LirraSkinCh;
    // One picture for each `RewardImage`; the skin characters' looks, by the same index.
    std::vector<Ref<Object>> RewardImagesShow, SkinCh_Open, SkinCh_Unlock;
    Ref<Object> RewardedInterstialAdPanel;
    Ref<Text> RewardedInterstialAdPanelText;
    Ref<Object> BackToGameplayPanel;
    // The rating panel.
    Ref<Object> rateus;

    void CheckAdTime();
    void TapToContinue();
    void NoAdsToDisplayBack();
    void BacktoGameplay();
    void RewardedImagesShow(RewardImage image);
    void ShowInterstialRewardedAd();
    void ShowAdonClose();
    void setAdTimer(int sett) { IsTimeOff = sett != 0; }

private:
    void OnCreate() override;
    Routine AdBreak();
    Routine CountThreeTwoOne();
};
