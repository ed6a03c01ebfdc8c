// A saved game that holds nonsense, as an edited, damaged or much older file may: every stored key at once at
// a negative, a huge or the smallest number, a text or a fraction where a number belongs. Every scene must
// still start and play, with at most warnings.
#include <climits>
#include <fstream>

#include "core/loading/game_scene.h"
#include "platform/base/per_run.h"
#include "platform/scene/scenes.h"
#include "platform/storage/database.h"
#include "support/game_test.h"

namespace {

// The list is kept by hand, so a key added to the game is tested only once it is entered here. A
// key must not appear twice, because one of the kinds below inserts them all into a table where
// the key is the primary key.
std::vector<std::string> EveryKey() {
    using namespace keys;
    std::vector<std::string> all{Version,
                                 CurrentVersion,
                                 TermsShown,
                                 UserConsent,
                                 AppOpenShouldLoad,
                                 RemoteRecord,
                                 Tutorial,
                                 CurrentLevel,
                                 TotalUnlockedLevels,
                                 IsWeaponEquipQuestComplete,
                                 AdShownOnIntroScene,
                                 CanShowAdOnGameplayStart,
                                 SecretModeUnlock,
                                 SecretModeTimerDone,
                                 SecretModeAdverts,
                                 LeftSecretMode,
                                 BossMode,
                                 Coins,
                                 XP,
                                 FirstTimeInitialize,
                                 DailyRewardOpenFirstTime,
                                 KilledBots,
                                 PanelQuest,
                                 PanelReward,
                                 PanelTime,
                                 PanelTotal,
                                 CurrentQuest,
                                 IntroSeen,
                                 TutorialSceneDone,
                                 TutorialPlayed,
                                 TutorialPlayed1,
                                 GamePlayFirstRun,
                                 ShopGuideDone,
                                 MapGuideDone,
                                 MapQuestsOpened,
                                 UnlockedCharacter,
                                 RobotSkinGiven,
                                 LirraSkinGiven,
                                 ATMTutorial,
                                 EnergyChargerTutorial,
                                 HealthStandTutorial,
                                 ShowToggle,
                                 StaminaPanel,
                                 StaminaPanelSecond,
                                 SelectedRobot,
                                 SelectedCar,
                                 SelectedAnimal,
                                 RobotUnlocked,
                                 CarUnlocked,
                                 AnimalUnlocked,
                                 CurrentItemIndex,
                                 DefaultPlayerChosen,
                                 RobotSkin,
                                 CarSkin,
                                 LirraSkin,
                                 PantherSkin,
                                 CrocodileSkin,
                                 EagleSkin,
                                 AlternateAd,
                                 Rated,
                                 StoreReviewShown};
    // Numbers 0 to 11 give six keys each: three unlock keys and one for each of the other three
    // families.
    for (int number = 0; number < 12; ++number) {
        for (const char* key : {RobotUnlocked, CarUnlocked, AnimalUnlocked})
            all.push_back(Unlocked(key, number));
        all.push_back(CutScenePlayed(number));
        all.push_back(AgentCutSceneSeen(number));
        all.push_back(AbilityLock(number));
    }
    // Thirteen categories of ten items, and for each item three plain keys and eleven advert
    // counters: 13 x 10 x 14 = 1820 keys. Here the upper bound of the category is included, unlike
    // those of the other loops.
    for (int category = 0; category <= 12; ++category) {
        for (int item = 0; item < 10; ++item) {
            all.push_back(IsBought(category, item));
            all.push_back(IsEquipped(category, item));
            all.push_back(IsBoughtByDefault(category, item));
            for (int unlock = 0; unlock < 11; ++unlock) {
                all.push_back(AdvertsWatched(unlock, category, fmt::format("{}", item)));
            }
        }
    }
    return all;
}

// Writes one value under every key through the game's own settings store, so it can produce only
// what the typed setters accept. The file is saved before the per-run state ends, and the launch
// that follows then has to read the values back from disk.
void StoreEverywhere(const std::filesystem::path& folder, const Settings::Value& value) {
    settings_store::Open(folder);
    for (const std::string& key : EveryKey()) {
        // The variant decides which setter is used, so the stored type is that of the argument: -1
        // goes in as an int, 1e30f as a float.
        std::visit(
            [&](const auto& held) {
                using Held = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<Held, int>) Settings::SetInt(key, held);
                if constexpr (std::is_same_v<Held, float>) Settings::SetFloat(key, held);
                if constexpr (std::is_same_v<Held, std::string>) Settings::SetString(key, held);
            },
            value);
    }
    settings_store::SaveNow();
    per_run::EndAll();
}

std::filesystem::path StoreFile(const std::filesystem::path& folder) {
    return folder / settings_store::FileName;
}

// One way of spoiling a saved game. The name appears in the trace of a failed check; store gets
// the data folder and must leave the spoilt file there, closed, before the game is launched.
struct Nonsense {
    const char* name;
    std::function<void(const std::filesystem::path&)> store;
};

// The first five kinds go through the settings store and overwrite each other's values. The last
// three replace the file itself, so they come at the end, where no later kind has to open what
// they leave. The text holds a quote and a bracket that would break an SQL statement if it were
// pasted in, and 1e30 is far beyond the range of an int.
const Nonsense Kinds[] = {
    {"negative", [](const auto& folder) { StoreEverywhere(folder, -1); }},
    {"huge", [](const auto& folder) { StoreEverywhere(folder, INT_MAX); }},
    {"smallest", [](const auto& folder) { StoreEverywhere(folder, INT_MIN); }},
    {"a text", [](const auto& folder) { StoreEverywhere(folder, std::string("x'); --")); }},
    {"a fraction", [](const auto& folder) { StoreEverywhere(folder, 1e30f); }},
    {"values out of reach",
     [](const auto& folder) {
         // The file of the previous kind still holds a settings table, which would make the CREATE
         // below fail.
         std::filesystem::remove(StoreFile(folder));
         Database database(StoreFile(folder), Database::Access::Write);
         // The value column has no type, so SQLite keeps each value in the type it was given,
         // including blobs and NULL, which the setters cannot write.
         database.Run("CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
         for (const std::string& key : EveryKey()) {
             database.Run("INSERT INTO settings VALUES (?, ?)", {key, 0});
         }
         // Spreads four kinds of unreadable value by key length. A key of 13 characters gives 13 %
         // 4 = 1 and gets a blob, one of 12 gets 1 << 40, which SQLite holds in 64 bits but an int
         // cannot, one of 14 a huge negative number, and one of 15 NULL.
         database.Run(
             "UPDATE settings SET value = CASE length(key) % 4 WHEN 0 THEN 1 << 40 WHEN 1 THEN "
             "x'00ff' WHEN 2 THEN -1e300 ELSE NULL END");
     }},
    {"no table of settings",
     [](const auto& folder) {
         // A sound database that lacks the expected table. The temporary closes at the end of the
         // next statement, before the game opens the file.
         std::filesystem::remove(StoreFile(folder));
         Database(StoreFile(folder), Database::Access::Write).Run("CREATE TABLE scores (name, points)");
     }},
    {"a damaged file",
     [](const auto& folder) {
         // Opening the stream empties the old file, so nothing has to be removed first. The bytes
         // lack the header that SQLite expects.
         std::ofstream(StoreFile(folder), std::ios::binary) << std::string(5000, '\x7f');
     }},
};

class AbsurdValues : public GameTest, public testing::WithParamInterface<GameScene> {};

// Runs once for each scene and goes through all eight kinds in it, so the six scenes make 48
// launches of four seconds' play.
TEST_P(AbsurdValues, EverySceneStartsAndPlays) {
    firstVisit = true;
    for (const Nonsense& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        kind.store(dataFolder.Path());
        Launch({.adverts = AdvertProvider::House, .scene = NameOf(GetParam())});
        Wait(4s);
        // Asks only that some scene is loaded, not that it is still the one launched.
        EXPECT_GE(Scenes::CurrentIndex(), 0);
        if (GetParam() == GameScene::GamePlayMain) {
            EXPECT_TRUE(FindHero());
        }
        EXPECT_THAT(Errors(), testing::IsEmpty());
        // Warnings are allowed here, so they are fetched and dropped without a check.
        Warnings();
        // Ends this game before the next kind replaces the file under it.
        game.reset();
    }
}

// The empty first argument leaves the test names without a prefix. The scene's name becomes the
// suffix, so it may hold only letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(, AbsurdValues,
                         testing::Values(GameScene::UserConsent, GameScene::MainMenu, GameScene::GamePlayMain,
                                         GameScene::TutorialScene, GameScene::secretMode,
                                         GameScene::Cutscene),
                         [](const auto& scene) { return std::string(NameOf(scene.param)); });

}  // namespace
