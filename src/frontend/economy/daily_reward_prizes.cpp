/*
 * Opens the reward panel at most once until its flag is cleared, and turns each claim into a popup
 * and a stored prize. The popup's words and picture come from the panel's own prize record, but
 * what is paid comes from the constants here, so the two must be kept in agreement.
 */
#include "frontend/economy/daily_reward_prizes.h"

#include <fmt/core.h>

#include "core/settings/keys.h"
#include "frontend/menu/main_menu.h"
#include "platform/kits/daily_reward/daily_reward.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

void PayCoins(int amount) {
    Settings::AddInt(keys::Coins, amount);
    if (MainMenu::Instance) MainMenu::Instance->UpdateEconomy();
}

}  // namespace

// The economy clears the flag at each launch, so the panel greets the player once a launch.
void DailyRewardPrizes::OnCreate() {
    if (!Rewards) return;
    // Listens before the panel opens, so that no claim can come unheard.
    Rewards->OnClaim.Add(*this, &DailyRewardPrizes::GivePrize);
    if (Settings::GetInt(keys::DailyRewardOpenFirstTime) == 0) {
        Rewards->Open();
        Settings::SetInt(keys::DailyRewardOpenFirstTime, 1);
    }
}

void DailyRewardPrizes::GivePrize(int day) {
    if (RewardPopup) RewardPopup->Show();
    if (Rewards) {
        const DailyPrize& prize = Rewards->Prize(day);
        if (RewardPicture) RewardPicture->SetSprite(prize.picture);
        // An amount below 1 leaves the number out, for prizes that are a thing and not a sum.
        if (RewardText)
            RewardText->SetText(prize.amount >= 1 ? fmt::format("You got {} {}!", prize.amount, prize.unit)
                                                  : fmt::format("You got {}!", prize.unit));
    }
    // Days count from 1 and the array from 0: day 3 pays `Coins[2]`, 3000. A day outside 1 to 7
    // pays nothing.
    if (day >= 1 && day <= static_cast<int>(Coins.size())) {
        PayCoins(Coins[day - 1]);
    } else if (day == RobotDay) {
        // The same key and value that `CarouselEntry` checks, so a locked entry with index 2 opens
        // when the carousel next shows it.
        Settings::SetInt(keys::Unlocked(keys::RobotUnlocked, UnlockedEntry), 1);
    } else if (day == CarDay) {
        Settings::SetInt(keys::Unlocked(keys::CarUnlocked, UnlockedEntry), 1);
    }
}
