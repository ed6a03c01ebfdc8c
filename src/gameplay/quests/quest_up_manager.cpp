/*
 * Counts the shown amounts up to the stored ones. `OnStart` reads the targets, `OnEnable` puts the
 * shown amounts at 0 and lets the count run, and `OnUpdate` moves them on each frame. `OnDisable`
 * stops the count and deletes the stored amounts.
 */
#include "gameplay/quests/quest_up_manager.h"

#include <algorithm>
#include <string>

#include "core/settings/keys.h"
#include "platform/base/time.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

namespace {

int Toward(int shown, int target, float t) {
    return static_cast<int>(static_cast<float>(shown) + (static_cast<float>(target - shown)) * t);
}

void Write(const Ref<Text>& label, int value) {
    if (label) label->SetText(std::to_string(value));
}

}  // namespace

// The celebration has just written its three amounts; the stored reward becomes their sum.
void QuestUpManager::OnStart() {
    Default_timeReward = Settings::GetInt(keys::PanelTime);
    Default_Quest_reward = Settings::GetInt(keys::PanelQuest);
    Default_Rewards_reward = Settings::GetInt(keys::PanelReward);
    Default_total_reward = Default_timeReward + Default_Quest_reward + Default_Rewards_reward;
    // Must follow the read of the same key above: amounts of 50, 30 and 20 leave 100 here.
    Settings::SetInt(keys::PanelReward, Default_total_reward);
}

void QuestUpManager::OnEnable() {
    Time_reward = Quest_reward = Rewards_reward = total_reward = 0;
    canLerpScore = true;
}

void QuestUpManager::OnDisable() {
    for (const char* key : {keys::PanelTime, keys::PanelQuest, keys::PanelReward, keys::PanelTotal})
        Settings::Delete(key);
    canLerpScore = false;
}

// Real time, for the game is stopped under the passed screen.
void QuestUpManager::OnUpdate() {
    if (!canLerpScore) return;
    lerp += Time::RealDelta() / duration;
    // `lerp` runs on past 1; the cap stops the amounts from overshooting.
    const float t = std::min(lerp, 1.f);
    Time_reward = Toward(Time_reward, Default_timeReward, t);
    Quest_reward = Toward(Quest_reward, Default_Quest_reward, t);
    Rewards_reward = Toward(Rewards_reward, Default_Rewards_reward, t);
    total_reward = Toward(total_reward, Default_total_reward, t);
    Write(Time_text, Time_reward);
    Write(Quest_text, Quest_reward);
    Write(Rewards_text, Rewards_reward);
    Write(total_text, total_reward);
}
