/*
 * Checks the coin counter: what is stored, what the label shows and when coins are accepted at
 * all. Each test calls refreshView with an amount and compares the stored total, which changes at
 * once, with the label, which may count up to it over about two seconds with sound and a cash
 * animation.
 */
#include "gameplay/hud/hud_panel_handler.h"

#include <limits>

#include "content/services/sound.h"
#include "core/audio/sound_manager.h"
#include "core/settings/keys.h"
#include "gameplay/missions/map_mission_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "support/platform_test.h"

namespace {

constexpr int Most = std::numeric_limits<int>::max();
constexpr int Least = std::numeric_limits<int>::min();

class CoinCounter : public PlatformTest {
protected:
    CoinCounter() {
        Object& hud = AddObject("Hud");
        counter.coinTexts = hud.AddChild("Coins").Add<Text>();
        counter.CashAdditionAnimation = hud.AddHiddenChild("Cash");
    }

    static int Stored() { return Settings::GetInt(keys::Coins); }
    std::string Label() const { return counter.coinTexts->GetText(); }

    // These members are built before the constructor's body runs, so the body can already wire the
    // counter. The board is there by default because coins are refused without one.
    MapMissionManager& board = AddObject("Board").Add<MapMissionManager>();
    HudPanelHandler& counter = AddObject("Counter").Add<HudPanelHandler>();
    SoundManager& sound = *AddObject("SoundManager", BuildSoundManager).Get<SoundManager>();
};

TEST_F(CoinCounter, ASmallRewardIsStoredAndShownAtOnce) {
    Settings::SetInt(keys::Coins, 100);
    counter.refreshView(3, true);
    EXPECT_EQ(Stored(), 103);
    Step();
    EXPECT_EQ(Label(), "103");
    EXPECT_FALSE(counter.canLerpScore);
}

TEST_F(CoinCounter, AQuestRewardCountsUpForAboutTwoSecondsAndEndsExact) {
    counter.refreshView(1200, true);
    EXPECT_EQ(Stored(), 1200);
    EXPECT_TRUE(counter.CashAdditionAnimation->IsActive());
    Wait(1s);
    const int halfway = std::stoi(Label());
    EXPECT_GT(halfway, 600);
    EXPECT_LT(halfway, 1195);
    EXPECT_EQ(sound.AudioPlayer->Clip, sound.Countersound);
    EXPECT_TRUE(sound.AudioPlayer->IsPlaying());
    // Now at 1.7 s, still short of the total; at 2.1 s the label has to show it exactly and the
    // counting sound has to be silent.
    Wait(0.7s);
    EXPECT_NE(Label(), "1200");
    Wait(0.4s);
    EXPECT_EQ(Label(), "1200");
    EXPECT_FALSE(sound.AudioPlayer->IsPlaying());
}

TEST_F(CoinCounter, APriceShowsTheNewTotalAtOnceWithoutTheCashAnimation) {
    Settings::SetInt(keys::Coins, 6000);
    counter.refreshView(-5000, true);
    Step();
    EXPECT_EQ(Stored(), 1000);
    EXPECT_EQ(Label(), "1000");
    EXPECT_FALSE(counter.CashAdditionAnimation->IsActive());
}

TEST_F(CoinCounter, TheTotalStopsAtTheEndsOfTheCounterInsteadOfWrappingRound) {
    // Added plainly, Most - 10 + 1200 would pass the largest int and Least + 5 - 100 the smallest.
    // The sum has to stop at the nearer end, in the store and, after the count, in the label.
    const struct {
        int stored, added, total;
    } cases[] = {{Most - 10, 1200, Most}, {Most, Most, Most}, {Least + 5, -100, Least}};
    for (const auto& [stored, added, total] : cases) {
        Settings::SetInt(keys::Coins, stored);
        counter.refreshView(added, true);
        EXPECT_EQ(Stored(), total);
        Wait(2.1s);
        EXPECT_EQ(Label(), std::to_string(total));
    }
}

TEST_F(CoinCounter, CoinsAreKeptOnlyWithABoardAndNoQuestBeingGivenUpOrInTheMenu) {
    // Three situations in turn: a board with a quest being given up keeps nothing, no board keeps
    // nothing, and the menu flag lets the 75 coins through although the board is still gone.
    board.isAbortQuest = true;
    counter.refreshView(75, true);
    EXPECT_EQ(Stored(), 0);

    Destroy(board.Self());
    Step();
    counter.refreshView(75, true);
    EXPECT_EQ(Stored(), 0);

    counter.MainMenuS = true;
    counter.refreshView(75, true);
    EXPECT_EQ(Stored(), 75);
}

}  // namespace
