// The first-run defaults and what every launch tidies.
#include "frontend/economy/game_economy.h"

#include "core/settings/keys.h"
#include "platform/storage/settings.h"
#include "support/platform_test.h"

namespace {

class Economy : public PlatformTest {
protected:
    // As the lasting services would, on the same data folder as the launch before.
    void Launch(bool skipTutorial = false) {
        Restart();
        // The fields are filled in while the object is being built, so that the component has its
        // lists before the Step in which the results are first looked for.
        AddObject("GameEconomy", [skipTutorial](Object& object) {
            auto& economy = object.Add<GameEconomy>();
            // Coins stands twice on purpose: 500 is written first and 8000 over it.
            economy.IntegerPreferences = {{keys::Coins, 500}, {keys::XP, 7}, {keys::Coins, 8000}};
            economy.FloatPreferences = {{"Volume", 0.5f}};
            economy.StringPreferences = {{"Name", "Lirra"}};
            economy.skipTutorial = skipTutorial;
        });
        Step();
    }
};

TEST_F(Economy, TheDefaultsAreWrittenOnceAndTheLaterOfTwoEntriesWins) {
    Launch();
    EXPECT_EQ(Settings::GetInt(keys::Coins), 8000);
    EXPECT_EQ(Settings::GetInt(keys::XP), 7);
    EXPECT_EQ(Settings::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(Settings::GetString("Name"), "Lirra");
    EXPECT_EQ(Settings::GetInt(keys::FirstTimeInitialize), 1);

    // Both changes would be undone by a second writing of the defaults: Coins would go back to
    // 8000 and Name would return.
    Settings::SetInt(keys::Coins, 123);
    Settings::Delete("Name");
    Step();
    Launch();
    EXPECT_EQ(Settings::GetInt(keys::Coins), 123);
    EXPECT_FALSE(Settings::Has("Name"));
}

TEST_F(Economy, EmptyListsWriteOnlyTheMark) {
    // No list is filled, yet the mark must still be stored, or the next launch would count as the
    // first again.
    auto& economy = AddObject("GameEconomy").Add<GameEconomy>();
    Step();
    EXPECT_EQ(Settings::GetInt(keys::FirstTimeInitialize), 1);
    EXPECT_FALSE(Settings::Has(keys::Coins));
    EXPECT_EQ(GameEconomy::Instance.Ptr(), &economy);
}

TEST_F(Economy, EveryLaunchTidiesAndACopyGoesAfterTidyingToo) {
    Launch(true);
    EXPECT_EQ(Settings::GetInt(keys::TutorialSceneDone), 1);
    // Kept only to compare addresses: the copy must not take the first one's place as Instance.
    const GameEconomy* first = GameEconomy::Instance.Ptr();

    // The first launch has already tidied, so the store is untidied again here. Whatever is clean
    // below was put right by the copy.
    for (int quest : {0, 6}) Settings::SetInt(keys::CutScenePlayed(quest), 1);
    Settings::SetInt(keys::DailyRewardOpenFirstTime, 1);
    Settings::SetInt(keys::TutorialSceneDone, 0);
    // The Ref turns empty once its component is destroyed, which is how the test sees that the
    // copy has gone. Its skipTutorial must have taken effect before that, as TutorialSceneDone is
    // back at 1.
    const Ref<GameEconomy> copied = AddObject("Copy", [](Object& object) {
                                        object.Add<GameEconomy>().skipTutorial = true;
                                    }).Get<GameEconomy>();
    Step(2);
    EXPECT_FALSE(copied);
    EXPECT_EQ(GameEconomy::Instance.Ptr(), first);
    EXPECT_FALSE(Settings::Has(keys::CutScenePlayed(0)));
    EXPECT_FALSE(Settings::Has(keys::CutScenePlayed(6)));
    EXPECT_FALSE(Settings::Has(keys::DailyRewardOpenFirstTime));
    EXPECT_EQ(Settings::GetInt(keys::TutorialSceneDone), 1);
}

TEST_F(Economy, ResettingWipesEverythingBeforeTheDefaults) {
    Settings::SetInt(keys::Coins, 40);
    // With the mark already set this looks like a later launch, where the defaults would be passed
    // over and Coins would stay at 40. Reaching 8000 shows that the wipe took the mark away before
    // it was read.
    Settings::SetInt(keys::FirstTimeInitialize, 1);
    // No default names this key, so only the wipe can remove it.
    Settings::SetInt(keys::KilledBots, 9);
    AddObject("GameEconomy", [](Object& object) {
        auto& economy = object.Add<GameEconomy>();
        economy.ResetPreferences = true;
        economy.IntegerPreferences = {{keys::Coins, 8000}};
    });
    Step();
    EXPECT_EQ(Settings::GetInt(keys::Coins), 8000);
    EXPECT_FALSE(Settings::Has(keys::KilledBots));
}

}  // namespace
