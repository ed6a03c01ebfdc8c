/*
 * Fills in one `ServerGameData` by field name and returns it by value; the remote record's builder
 * stores it as its starting content.
 */
#include "content/services/remote_defaults.h"

namespace {
constexpr int On = 1;
// Stands in four switches where the others have `On`, so such a field is a number with several
// settings and not a plain yes or no.
constexpr int FreeSkip = 2;
// Shared by the eleven item fields below, from the robot to the fifth gun.
constexpr int AdvertsForAnItem = 2;
}  // namespace

ServerGameData RemoteDefaults() {
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new entry goes in at its declared place.
    return {
        .SecretModeTimer = 900,
        .PlayerHealth = 1000,
        .firstCallTime = 15,
        .SecondCallTime = 30,
        .Traffic_OnOFF = On,
        .GP_InteractAble_obj_OnOff = On,
        .MCSRewardAdOnOff = FreeSkip,
        .SSRobotRewardAdQty = AdvertsForAnItem,
        .SSHoverRewardAdQty = AdvertsForAnItem,
        .SSPantherRewardAdQty = AdvertsForAnItem,
        .SSBikeRewardAdQty = AdvertsForAnItem,
        .SSBatRewardAdQty = AdvertsForAnItem,
        .SSBatCarRewardAdQty = AdvertsForAnItem,
        .SSGun1RewardAdQty = AdvertsForAnItem,
        .SSGun2RewardAdQty = AdvertsForAnItem,
        .SSGun3RewardAdQty = AdvertsForAnItem,
        .SSGun4RewardAdQty = AdvertsForAnItem,
        .SSGun5RewardAdQty = AdvertsForAnItem,
        .MSRewardAdOnOff = On,
        .MSRewardqty = 3,
        .TTRewardAdOnOff = FreeSkip,
        .TutPauseBtn_OnOff = On,
        .QCSRewardAdOnOff = FreeSkip,
        .Q1CSOnOff = On,
        .Q2CSOnOff = On,
        .Q3CSOnOff = On,
        .PantherCSOnOff = FreeSkip,
        .GPQSkinUnlockPanelOnOff = On,
        .DirectBtnorPanel = On,
        .DirectBtnorPanel_FightRing = On,
        .IsRateUsShow = On,
        .QuestNoForRateUs = 3,
    };
}
