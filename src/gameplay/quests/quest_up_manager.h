// The tally on the quest-passed screen: time, quest and reward, and their total, counting up from 0.
#pragma once

#include "platform/scene/component.h"

class Text;

class QuestUpManager : public Component {
public:
    static constexpr int DefaultReward = 100;

    Ref<Text> Time_text, Quest_text, Rewards_text, total_text;
    // What is shown now.
    int Time_reward = 0, Quest_reward = 0, Rewards_reward = 0, total_reward = 0;
    // What it counts up to.
    int Default_timeReward = DefaultReward, Default_Quest_reward = DefaultReward,
        Default_Rewards_reward = DefaultReward, Default_total_reward = DefaultReward;
    // Never reset, so that later showings stand at their totals at once.
    float lerp = 0;
    float duration = 2;
    bool canLerpScore = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};
