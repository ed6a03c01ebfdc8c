/*
 * Checks what survives of a player's progress when the version changes, when a reset runs twice
 * and when levels and coins reach their upper ends.
 */
#include <climits>
#include <fstream>

#include "core/flow/global_game_manager.h"
#include "core/settings/keys.h"
#include "core/settings/version_reset.h"
#include "platform/storage/settings.h"
#include "support/platform_test.h"

namespace {

using StoredProgress = PlatformTest;

TEST_F(StoredProgress, OnlyTheSameVersionKeepsIt) {
    const auto shopFile = dataFolder.Path() / "ShopDataFile.file";
    for (const std::string version : {GameVersion, "0.9", " ", ""}) {
        const bool kept = version == GameVersion;
        // Written anew in each round, since a round with another version deletes it.
        std::ofstream(shopFile) << "items";
        Settings::SetInt(keys::Coins, 5);
        Settings::SetString(keys::Version, version);
        ResetIfNewVersion();
        EXPECT_EQ(Settings::Has(keys::Coins), kept) << version;
        EXPECT_EQ(std::filesystem::exists(shopFile), kept) << version;
        EXPECT_EQ(Settings::GetString(keys::Version), GameVersion);
    }
}

TEST_F(StoredProgress, TheTwinResetWipesOnce) {
    for (const bool isFirst : {true, false}) {
        Settings::SetInt(keys::Coins, 5);
        AddObject("Reset").Add<DeletePreviousData>();
        // The first reset must leave no coins and the second must spare them, so a trace of the
        // first has to outlast its own wipe.
        EXPECT_NE(Settings::Has(keys::Coins), isFirst);
    }
}

TEST_F(StoredProgress, TheCareerEndsAtItsLastLevelAndCoinsDoNotWrap) {
    auto& game = AddObject("Game").Add<GlobalGameManager>();
    Settings::SetInt(keys::TotalUnlockedLevels, 2);
    // Two completions would lead from 2 to 4; the other calls must change nothing.
    for (int i = 0; i < 9; ++i) game.LevelComplete();
    EXPECT_EQ(game.selectedLevelIndex, 4);
    EXPECT_EQ(Settings::GetInt(keys::TotalUnlockedLevels), 4);
    EXPECT_EQ(Settings::GetInt(keys::CurrentLevel), 2);

    game.addToCoins(INT_MAX);
    // One more than an int can hold: the sum must stay at INT_MAX, as a plain addition would
    // overflow.
    game.addToCoins(1);
    EXPECT_EQ(game.getCurrentCoins(), INT_MAX);
}

}  // namespace
