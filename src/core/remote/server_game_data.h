// The switches and amounts that can be tuned from afar. The field names are those of its JSON. A switch is on
// at 1, and times are seconds. Rules read it through `RemoteData()`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ServerGameData {
    // Play
    int SecretModeTimer = 0;  // of play until the secret mode unlocks
    int PlayerHealth = 0;     // at least 1
    int firstCallTime = 0;
    int SecondCallTime = 0;
    int Stamina = 0;
    int isAutoAim = 0;
    int Traffic_OnOFF = 0;
    int GP_InteractAble_obj_OnOff = 0;  // the first-run tour of the city

    // App-open adverts
    int AO = 0;              // on at all
    int AppOpenSession = 0;  // 1 not in the first session, 2 only in it, else always
    int AppOpenFromBackground = 0;

    // The intro
    int MCSRewardAdOnOff = 0;  // its skip: 1 a timed offer, 2 free, 3 left at once
    float MCSSkipTime = 0;
    int MCSPorB = 0;  // 0 an advert offer, 1 a button
    int MCSEndInter = 0;

    // Adverts to watch for a shop item, by its unlock index
    int SSRobotRewardAdQty = 0;
    int SSHoverRewardAdQty = 0;
    int SSPantherRewardAdQty = 0;
    int SSBikeRewardAdQty = 0;
    int SSBatRewardAdQty = 0;
    int SSBatCarRewardAdQty = 0;
    int SSGun1RewardAdQty = 0;
    int SSGun2RewardAdQty = 0;
    int SSGun3RewardAdQty = 0;
    int SSGun4RewardAdQty = 0;
    int SSGun5RewardAdQty = 0;

    // The main menu
    int MSRewardAdOnOff = 0;  // adverts can unlock the secret mode
    int MSRewardqty = 0;      // and how many
    int MMIntersitial1 = 1;   // on opening the shop
    int MMIntersitial2 = 1;   // on choosing a mode

    // The tutorial
    int TTRewardAdOnOff = 0;  // its skip: 1 a timed offer, 2 free, 3 bypassed
    float TTSkipTime = 0;
    int TTPorB = 0;  // 0 a tap area, 1 a button
    int TTEndInterAd = 0;
    int TT_InteractAble_obj_OnOff = 0;  // its closing tour
    int TutPauseBtn_OnOff = 0;

    // Ability locks, in two groups of 1 to 12
    int GPPowerUnlockAdOnOff = 0;
    int GPPowerRewardAdType = 0;  // 0 rewarded, else none
    int GPPowerLockQty = 0;
    int GPTPUnlockOnOff = 0;
    int GPTPLockQty = 0;

    // Quests' cut scenes and rewards
    int QCSRewardAdOnOff = 0;  // their skip: 1 a timed offer, 2 free, else none
    int QCSSkipTime = 0;
    int QCSPorB = 0;          // 1 a button, else a tap
    int QCSRewardADType = 0;  // 0 rewarded
    int Q1CSOnOff = 0;
    int Q2CSOnOff = 0;
    int Q3CSOnOff = 0;
    int PantherCSOnOff = 0;
    int PantherCSSkipTime = 0;
    int PanterQCSPorB = 0;
    int GPQSkinUnlockPanelOnOff = 0;
    int GPQSkinUnlockRewardAdType = 0;  // 1 a rewarded interstitial

    // Parked vehicles and the ring
    int Pickable_ONOFF_Ad = 0;
    int GPPickItemRewardAdType = 0;  // 1 a rewarded interstitial
    int DirectBtnorPanel = 0;        // 1 a button, else an offer
    int FightRing_ONOFF_Ad = 0;
    int DirectBtnorPanel_FightRing = 0;

    // The rating prompt
    int IsRateUsShow = 0;
    int QuestNoForRateUs = 0;  // 0 at any quest's end
    int NoOfStarForRateusCall = 0;

    // Other adverts
    int CloseAd_OnOff = 0;
    int Rewarded_Order = 1;        // 1 rewarded first, 0 rewarded interstitial first, else an interstitial
    int Intersitial_OnOff = 0;     // allows that last one
    int TopMediumReactBanner = 0;  // the top banner in play
    int TopMediumReact_Bfor_GamPlay = 0;  // and before play
    int React_OnOFF = 0;                  // the rectangle at the bottom left

    // In the record's JSON, but without effect
    float TimeToForceDisplayAd = 0;
    float TimeAfterCutSceneSkippable = 0;
    int EnemyDifficulty = 0;
    int TransformationVideoValue = 0;
    int GPTPRewardAdType = 0;
    int FightRing_AdType = 0;
    int IsShowNativeAd = 0;
    std::vector<int> QuestOrder;

    std::string ToJson() const;
    // Takes the fields that the text holds with a usable value, and keeps the others. Text that is not a JSON
    // object changes nothing, and is a warning.
    void TakeFromJson(std::string_view text);

    bool operator==(const ServerGameData&) const = default;
};
