/*
 * Turns the record into JSON and back through one table of names and member pointers. FieldsOf
 * builds that table, ToJson hands it to the writer, and TakeFromJson lets the reader store through
 * its pointers into the live record. Both directions share the list, so they agree on the fields
 * and their keys.
 */
#include "core/remote/server_game_data.h"

#include "platform/base/log.h"
#include "platform/storage/json_record.h"

namespace {

// The pointers lead into the record that was passed, so the table must not outlive it.
std::vector<JsonField> FieldsOf(ServerGameData& record) {
// The member's own name becomes its JSON key: FIELD(AO) gives AO. Renaming a member therefore
// changes the text that it answers to.
#define FIELD(name) \
    JsonField { #name, &record.name }
    // A member that is not listed here is neither written nor read, so a new one needs a line here
    // as well as its declaration.
    return {FIELD(SecretModeTimer),
            FIELD(PlayerHealth),
            FIELD(firstCallTime),
            FIELD(SecondCallTime),
            FIELD(Stamina),
            FIELD(isAutoAim),
            FIELD(Traffic_OnOFF),
            FIELD(GP_InteractAble_obj_OnOff),
            FIELD(AO),
            FIELD(AppOpenSession),
            FIELD(AppOpenFromBackground),
            FIELD(MCSRewardAdOnOff),
            FIELD(MCSSkipTime),
            FIELD(MCSPorB),
            FIELD(MCSEndInter),
            FIELD(SSRobotRewardAdQty),
            FIELD(SSHoverRewardAdQty),
            FIELD(SSPantherRewardAdQty),
            FIELD(SSBikeRewardAdQty),
            FIELD(SSBatRewardAdQty),
            FIELD(SSBatCarRewardAdQty),
            FIELD(SSGun1RewardAdQty),
            FIELD(SSGun2RewardAdQty),
            FIELD(SSGun3RewardAdQty),
            FIELD(SSGun4RewardAdQty),
            FIELD(SSGun5RewardAdQty),
            FIELD(MSRewardAdOnOff),
            FIELD(MSRewardqty),
            FIELD(MMIntersitial1),
            FIELD(MMIntersitial2),
            FIELD(TTRewardAdOnOff),
            FIELD(TTSkipTime),
            FIELD(TTPorB),
            FIELD(TTEndInterAd),
            FIELD(TT_InteractAble_obj_OnOff),
            FIELD(TutPauseBtn_OnOff),
            FIELD(GPPowerUnlockAdOnOff),
            FIELD(GPPowerRewardAdType),
            FIELD(GPPowerLockQty),
            FIELD(GPTPUnlockOnOff),
            FIELD(GPTPLockQty),
            FIELD(QCSRewardAdOnOff),
            FIELD(QCSSkipTime),
            FIELD(QCSPorB),
            FIELD(QCSRewardADType),
            FIELD(Q1CSOnOff),
            FIELD(Q2CSOnOff),
            FIELD(Q3CSOnOff),
            FIELD(PantherCSOnOff),
            FIELD(PantherCSSkipTime),
            FIELD(PanterQCSPorB),
            FIELD(GPQSkinUnlockPanelOnOff),
            FIELD(GPQSkinUnlockRewardAdType),
            FIELD(Pickable_ONOFF_Ad),
            FIELD(GPPickItemRewardAdType),
            FIELD(DirectBtnorPanel),
            FIELD(FightRing_ONOFF_Ad),
            FIELD(DirectBtnorPanel_FightRing),
            FIELD(IsRateUsShow),
            FIELD(QuestNoForRateUs),
            FIELD(NoOfStarForRateusCall),
            FIELD(CloseAd_OnOff),
            FIELD(Rewarded_Order),
            FIELD(Intersitial_OnOff),
            FIELD(TopMediumReactBanner),
            FIELD(TopMediumReact_Bfor_GamPlay),
            FIELD(React_OnOFF),
            FIELD(TimeToForceDisplayAd),
            FIELD(TimeAfterCutSceneSkippable),
            FIELD(EnemyDifficulty),
            FIELD(TransformationVideoValue),
            FIELD(GPTPRewardAdType),
            FIELD(FightRing_AdType),
            FIELD(IsShowNativeAd),
            FIELD(QuestOrder)};
#undef FIELD
}

}  // namespace

std::string ServerGameData::ToJson() const {
    // The table needs a record that can be written to, which a const one is not, so it is built on
    // a copy.
    ServerGameData copy = *this;
    return WriteJson(FieldsOf(copy));
}

void ServerGameData::TakeFromJson(std::string_view text) {
    // Kept before the read, which writes straight into the members. With 100 here and a text that
    // holds 0 or -5, the health goes back to 100, while the text's other fields stay applied.
    const int healthBefore = PlayerHealth;
    if (!ReadJson(text, FieldsOf(*this)))
        Log::Warning("the remote settings are not a JSON object, and are ignored");
    // The hero would be dead on arrival.
    if (PlayerHealth < 1) PlayerHealth = healthBefore;
}
