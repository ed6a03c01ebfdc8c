// The week of daily rewards in the menu: what each claim gives, and the calendar's tricks.
#include "content/screens/menu/daily_reward_panel.h"

#include "content/screens/theme.h"
#include "core/settings/keys.h"
#include "frontend/economy/daily_reward_prizes.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/kits/daily_reward/calendar.h"
#include "platform/kits/daily_reward/daily_reward.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets.h"
#include "support/platform_test.h"

namespace {

// A day number for the test calendar. The tests use it just as a base for differences, such as
// Monday + 2 for the third day.
constexpr int Monday = 20000;

// Settings outlive the Restart in OpenMenu, so coins, unlocks and the streak add up over several
// launches within one test, while the calendar moves only when a test moves it.
class DailyReward : public PlatformTest {
protected:
    // A launch of the menu: the economy has cleared the panel's flag, unless `again`.
    void OpenMenu(bool again = false, AudioOutput audio = AudioOutput::Silent) {
        Restart({.audio = audio});
        // A panel that finds this flag set stays closed, so the flag has to go before the panel is
        // added below.
        if (!again) Settings::Delete(keys::DailyRewardOpenFirstTime);
        Object& root = AddObject("MainMenu", [](Object& menu) {
            AddDailyRewardPanel(theme::AddCanvas(menu, "Menu", theme::Tier::Screen));
        });
        Object& menu = *root.Find("Menu");
        // Restart does away with the previous scene, so both references are looked up again at
        // each launch.
        week = menu.Find("DailyReward")->Get<DailyRewards>();
        prizes = menu.Find("DailyRewardPrizes")->Get<DailyRewardPrizes>();
        Step();
    }

    DailyRewards& Week() const { return *week; }
    bool Open() const { return week->Canvas->IsActive(); }
    static int Coins() { return Settings::GetInt(keys::Coins); }
    std::string Popup() const { return prizes->RewardText->GetText(); }

    // The slash before the name makes it match a whole object name: "Close" finds
    // ".../Header/Close" but not ".../ClosePanel".
    static bool Touchable(const std::string& name) {
        return std::ranges::any_of(Widgets::List(), [&](const ListedWidget& widget) {
            return widget.touchable && widget.path.ends_with("/" + name);
        });
    }

    // As a finger would: only when the button can be reached. Closes the popup after.
    bool Claim() {
        // After an earlier claim the panel may be closed, so it is opened first, and the Step lets
        // the widgets show it. False means that Claim could not be touched, which the tests read
        // as nothing to claim today.
        if (!Open()) Week().Open();
        Step();
        if (!Touchable("Claim")) return false;
        TapAt("Claim");
        // The popup gets time to come up, because TapAt fails the test if ClosePanel cannot be
        // touched yet.
        Wait(0.3s);
        TapAt("ClosePanel");
        Wait(0.5s);
        return true;
    }

    // Taps the first touchable match and returns, so one call never presses two buttons of the
    // same name.
    void TapAt(const std::string& name) {
        for (const ListedWidget& widget : Widgets::List()) {
            if (!widget.touchable || !widget.path.ends_with("/" + name)) continue;
            input_queue::AddTouch(0, TouchPhase::Down, widget.screenRect.Center());
            input_queue::AddTouch(0, TouchPhase::Up, widget.screenRect.Center());
            Step();
            return;
        }
        ADD_FAILURE() << name << " cannot be touched";
    }

    TestCalendar calendar{Monday};
    Ref<DailyRewards> week;
    Ref<DailyRewardPrizes> prizes;
};

TEST_F(DailyReward, AWeekInARowPaysEachDayOnceThenStartsAgain) {
    struct Day {
        int coins;
        const char* popup;
    };
    // The coins are running totals, not prizes: 1000 + 2000 gives 3000 on the second day. The
    // total stays at 21000 on days 6 and 7, which pay in unlocks, and the eighth day pays the
    // first prize again.
    const Day week[] = {{1000, "You got 1000 Coins!"},   {3000, "You got 2000 Coins!"},
                        {6000, "You got 3000 Coins!"},   {11000, "You got 5000 Coins!"},
                        {21000, "You got 10000 Coins!"}, {21000, "You got a new robot!"},
                        {21000, "You got a new car!"},   {22000, "You got 1000 Coins!"}};
    for (int day = 0; day < static_cast<int>(std::size(week)); ++day) {
        SCOPED_TRACE(day + 1);
        OpenMenu();
        EXPECT_TRUE(Open());
        ASSERT_TRUE(Claim());
        EXPECT_EQ(Coins(), week[day].coins);
        EXPECT_EQ(Popup(), week[day].popup);
        EXPECT_FALSE(Claim()) << "a second claim on the same day";
        EXPECT_EQ(Coins(), week[day].coins);
        // In a week of seven the eighth entry has index 7, and 7 % 7 = 0 leads back to the first
        // card.
        EXPECT_TRUE(Week().Cards[day % DailyRewards::Days].claimed->IsActive());
        calendar.NextDay();
    }
    EXPECT_EQ(Settings::GetInt(keys::Unlocked(keys::RobotUnlocked, 2)), 1);
    EXPECT_EQ(Settings::GetInt(keys::Unlocked(keys::CarUnlocked, 2)), 1);
}

TEST_F(DailyReward, ItOpensOnceALaunchAndClosesByItsCross) {
    OpenMenu();
    EXPECT_TRUE(Open());
    EXPECT_EQ(Settings::GetInt(keys::DailyRewardOpenFirstTime), 1);
    TapAt("Close");
    EXPECT_FALSE(Open());
    // The flag is kept this time, as when the player comes back to the menu within one launch.
    OpenMenu(true);
    EXPECT_FALSE(Open());
}

TEST_F(DailyReward, ThePrizeRingsOutAfterTheClaimsClick) {
    // No sound card, on any machine. OpenAL reads these once, at its first use.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    OpenMenu(false, AudioOutput::Loopback);
    TapAt("Claim");
    Wait(0.15s);
    // Throws away the first 0.15 seconds, which hold the click, so that the next mix has just what
    // sounds after it.
    audio_system::TakeMix();
    Wait(0.3s);
    const std::vector<Vec2> mix = audio_system::TakeMix();
    float loudest = 0;
    // Length joins the left and right samples of a frame, so a sound on either side counts.
    for (Vec2 frame : mix) loudest = std::max(loudest, Length(frame));
    EXPECT_GT(loudest, 0.05f);
}

TEST_F(DailyReward, AClockSetBackGivesNothingAndKeepsTheStreak) {
    OpenMenu();
    ASSERT_TRUE(Claim());
    calendar.NextDay();
    ASSERT_TRUE(Claim());
    // Claims were made on Monday and the day after, so today now lies before the last claim. The
    // coins must stay at 1000 + 2000 = 3000.
    calendar.SetToday(Monday - 3);
    OpenMenu();
    EXPECT_FALSE(Claim());
    EXPECT_EQ(Coins(), 3000);
    EXPECT_TRUE(Week().ComeBackTomorrow->IsActive());
    // Back on the right day, the week goes on where it was.
    calendar.SetToday(Monday + 2);
    // There is no new launch here: the same panel must notice the changed day and pay the third
    // prize, 3000 + 3000 = 6000.
    ASSERT_TRUE(Claim());
    EXPECT_EQ(Coins(), 6000);
}

TEST_F(DailyReward, AMissedDayStartsTheWeekAgain) {
    OpenMenu();
    ASSERT_TRUE(Claim());
    calendar.NextDay();
    ASSERT_TRUE(Claim());
    // The claims were on Monday and Monday + 1, so Monday + 2 is missed. The next prize is the
    // first again, 3000 + 1000 = 4000, and not the third.
    calendar.SetToday(Monday + 3);
    OpenMenu();
    EXPECT_FALSE(Week().Cards[0].claimed->IsActive());
    EXPECT_TRUE(Week().Cards[0].today->IsActive());
    ASSERT_TRUE(Claim());
    EXPECT_EQ(Coins(), 4000);
    EXPECT_EQ(Popup(), "You got 1000 Coins!");
}

}  // namespace
