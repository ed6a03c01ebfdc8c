// What the main menu's week of rewards gives: coins on the first five days, a robot of the menu's carousel on
// the sixth and a car on the seventh. It opens the panel once after each launch and shows each prize in a
// popup.
//
//     auto& prizes = panel.Add<DailyRewardPrizes>();
//     prizes.Rewards = week;
#pragma once

#include <array>

#include "platform/scene/component.h"

class DailyRewards;
class Image;
class Text;

class DailyRewardPrizes : public Component {
public:
    // The coins of days 1 to 5.
    static constexpr std::array<int, 5> Coins{1000, 2000, 3000, 5000, 10000};
    static constexpr int RobotDay = 6, CarDay = 7;
    // The carousels' entries that the last two days unlock.
    static constexpr int UnlockedEntry = 2;

    Ref<DailyRewards> Rewards;
    Ref<Object> RewardPopup;
    Ref<Image> RewardPicture;
    Ref<Text> RewardText;

    // The day of the claim, 1 to 7.
    void GivePrize(int day);

private:
    void OnCreate() override;
};
