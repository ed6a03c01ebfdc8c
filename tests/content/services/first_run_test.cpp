// What a first run of the game starts with, and that a second run leaves the player's own.
#include "content/services/lasting_services.h"
#include "core/settings/keys.h"
#include "platform/storage/settings.h"
#include "support/platform_test.h"

namespace {

class FirstRun : public PlatformTest {
protected:
    void Launch() {
        Restart({.scenes = {{{"GamePlayMain"}, [] {}}, {{"MainMenu"}, [] {}}},
                 .firstScene = "GamePlayMain",
                 .prelude = StartServicesDirectly});
        Step();
    }
};

TEST_F(FirstRun, StartsWithCoinsAndTheYardAheadAndKeepsWhatWasSpent) {
    Launch();
    EXPECT_EQ(Settings::GetInt(keys::Coins), 8000);
    EXPECT_EQ(Settings::GetInt(keys::XP), 0);
    EXPECT_EQ(Settings::GetInt(keys::Unlocked(keys::RobotUnlocked, 0)), 1);
    EXPECT_EQ(Settings::GetInt(keys::TutorialSceneDone), 0);
    Settings::SetInt(keys::Coins, 3000);
    Step();
    Launch();
    EXPECT_EQ(Settings::GetInt(keys::Coins), 3000);
}

}  // namespace
