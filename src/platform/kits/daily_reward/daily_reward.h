// A week of rewards, one a calendar day: the panel with a card for each day, a claim button and the prizes'
// records. It knows nothing of what a prize gives; the game hears each claim with its day, 1 to 7.
//
//     auto& week = panel.Add<DailyRewards>();
//     week.Prizes = {{"Coins", 1000, coinPicture}, ...};
//     week.OnClaim.Add(game, &Game::GivePrize);
//
// The days run in a row. Today may be claimed once; the next day gives the next prize, and after the seventh
// the week starts again. A day missed starts it again at the first. A calendar that shows a day before the
// last claim gives nothing until it has passed that day, and the week goes on from where it was.
#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

class Button;

struct DailyPrize {
    std::string unit;
    // 0 for a prize that is one thing, such as a robot.
    int amount = 0;
    Sprite picture;
};

// How one day's card shows where the week stands; any part may be missing.
struct DailyCard {
    Ref<Object> today;    // glows: it may be claimed now
    Ref<Object> claimed;  // ticked
};

class DailyRewards : public Component {
public:
    static constexpr int Days = 7;
    // Its stored settings: the calendar day of the last claim and how many days in a row that made.
    static constexpr const char* LastClaimKey = "DailyRewardLastClaimDay";
    static constexpr const char* StreakKey = "DailyRewardStreak";

    // One for each day, in order.
    std::vector<DailyPrize> Prizes;
    std::vector<DailyCard> Cards;
    // The panel; hidden until someone opens it.
    Ref<Object> Canvas;
    // Shown only while today may be claimed; the words under the cards otherwise.
    Ref<Button> ClaimButton;
    Ref<Object> ComeBackTomorrow;
    // The day of each claim, 1 to 7.
    Event<int> OnClaim;

    bool CanClaim() const;
    // Days already ticked this week.
    int ClaimedDays() const;
    // A day beyond the records gives an empty one.
    const DailyPrize& Prize(int day) const;

    // Nothing, when today is not to be claimed.
    void Claim();
    void Open();
    void Close();
    // Shows the cards and the button as the calendar stands.
    void Refresh();

private:
    void OnEnable() override;
    void OnUpdate() override;

    int shownDay = 0;
};
