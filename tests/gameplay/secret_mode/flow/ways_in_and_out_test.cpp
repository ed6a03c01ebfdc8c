// Every way into the night street and out of it, in the whole game: the countdown's unlock, the board's
// locked mission, the menu's card; pause and resume, restart and home twice in a row, and back to the city.
#include "core/flow/global_timer.h"
#include "core/settings/keys.h"
#include "core/tags.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "gameplay/secret_mode/flow/enemy_wave_system.h"
#include "gameplay/secret_mode/flow/secret_mode_controller.h"
#include "gameplay/secret_mode/hero/player_combat.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "support/game_test.h"
#include "support/sheets.h"

namespace {

// Plays the whole game through its own buttons, keys and stick, and follows the street from each
// entrance to each exit. A test may first store settings, then launches a scene, taps its way on
// and polls until the next scene is ready to touch. Since a restart leads from the street to the
// street, arrival is told by a hero that differs from the one noted before. Each arrival must
// therefore be noted with Arrived before the street is built again. The longest test beats the
// waves in order, with the boss last, and ends in the city.
class StreetWays : public GameTest {
protected:
    // Meant to run before Launch: the values are written and saved in the game's data folder, so
    // the game finds them there when it starts.
    void Store(std::initializer_list<std::pair<const char*, int>> values) {
        settings_store::Open(dataFolder.Path());
        for (const auto& [key, value] : values) Settings::SetInt(key, value);
        settings_store::SaveNow();
    }

    // Down and up fall on separate frames, so the game sees one full press.
    void Press(KeyCode key) {
        game->Key(key, true);
        game->Step();
        game->Key(key, false);
        game->Step();
    }

    // A street that has been built afresh, with its hero and its controls ready to touch.
    [[nodiscard]] bool ReachTheStreet(Duration limit = 20s) {
        return WaitUntil(
            [&] {
                // An advert may cover the screen at any poll; it is closed and the waiting goes
                // on.
                if (Touchable("CloseAdvert")) Tap("CloseAdvert");
                const Ref<Object> hero = FindWithTag(tags::Player);
                // The scene's name is the same before and after a restart, so a new hero is the
                // proof of a new street. At the first launch lastHero is empty and any hero will
                // do. The Punch button shows that the controls are up too.
                return Scenes::CurrentName() == "secretMode" && hero && hero != lastHero &&
                       Touchable("Punch");
            },
            limit);
    }

    void LaunchStreet() {
        Launch({.scene = "secretMode"});
        ASSERT_TRUE(ReachTheStreet());
        Arrived();
    }

    void Arrived() { lastHero = FindWithTag(tags::Player); }

    [[nodiscard]] bool ReachScene(const char* name, Duration limit = 20s) {
        return WaitUntil(
            [&] {
                if (Touchable("CloseAdvert")) Tap("CloseAdvert");
                // The name alone is not enough: a loading screen may still cover the scene, and a
                // tap would not reach it.
                return Scenes::CurrentName() == name && !GlobalTimer::Instance->loadingScreen1->IsActive() &&
                       !GlobalTimer::Instance->loadingScreen->IsActive();
            },
            limit);
    }

    void PauseTheStreet() {
        ASSERT_TRUE(Touchable("Pause"));
        Tap("Pause");
        // Waits for the button rather than a fixed time, since the pause screen may take some
        // frames to accept a touch.
        ASSERT_TRUE(WaitUntil([&] { return Touchable("ResumeGame").has_value(); }, 2s));
        EXPECT_EQ(Time::Scale(), 0);
    }

    // The stick walks the hero along the street.
    void ExpectTheHeroWalks() {
        const float start = lastHero->Position().x;
        // The finger stays down after the drag, so the hero keeps walking for the second that
        // follows; the Up below lets go.
        Drag("Joystick", {80, 0});
        Wait(1s);
        game->Touch(0, TouchPhase::Up, {0, 0});
        game->Step();
        // The distance is taken without its sign, so it does not matter which way the stick leads.
        EXPECT_GT(std::abs(lastHero->Position().x - start), 1) << "the stick moves the hero";
    }

    // The hero of the street last arrived in, empty until the first arrival.
    Ref<Object> lastHero;
};

TEST_F(StreetWays, TheCountdownsUnlockNoticeLeadsIntoTheStreet) {
    Launch({.scene = "GamePlayMain"});
    Wait(1s);
    // Called directly, in place of waiting for the countdown to run out.
    GlobalTimer::Instance->LoadSM();
    Wait(0.5s);
    EXPECT_TRUE(GlobalTimer::Instance->UnlockedPopup->IsActive());
    // Half a second in, the notice is up but the scene has not changed yet.
    EXPECT_EQ(Scenes::CurrentName(), "GamePlayMain");
    ASSERT_TRUE(ReachTheStreet());
    EXPECT_EQ(Stored(keys::SecretModeUnlock), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StreetWays, MissionSevenOfTheBoardLeadsIntoTheStreetWhileTheModeIsLocked) {
    // The unlock key is left out, so the mode is still locked when the mission is started.
    Store({{keys::MapQuestsOpened, 1}, {keys::MapGuideDone, 1}});
    Launch({.scene = "GamePlayMain"});
    HoldCalls();
    Wait(1s);
    Press("M");
    Tap("Mission7");
    Tap("Start_Mission_fun");
    ASSERT_TRUE(ReachTheStreet());
    EXPECT_EQ(Stored(keys::SecretModeUnlock), 0) << "only winning the street unlocks it";
}

TEST_F(StreetWays, PauseAndResumeGiveTheStreetBackItsTimeAndItsControls) {
    LaunchStreet();
    PauseTheStreet();
    Tap("ResumeGame");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(GlobalTimer::Instance->pauseScreen->IsActive());
    ExpectTheHeroWalks();

    // By the keyboard: Escape pauses, and Escape again resumes, each once.
    Press("Escape");
    // A press acted on twice would pause and resume at once, and leave the scale at 1.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(GlobalTimer::Instance->pauseScreen->IsActive());
    Press("Escape");
    // Half a second more, so that a second pause set off by the same press would show.
    Wait(0.5s);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(GlobalTimer::Instance->pauseScreen->IsActive());
    ExpectTheHeroWalks();

    // And so does the joypad's start.
    Press("Joypad start");
    EXPECT_EQ(Time::Scale(), 0);
    Press("Joypad start");
    Wait(0.5s);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(GlobalTimer::Instance->pauseScreen->IsActive());

    // The throw's button, once used, fills up again over its cooldown.
    Tap("BatRangBtn");
    Wait(5s);
    const Ref<Object> fill = secret_mode::ScrectModCutScenSys::Instance->FillBatRangBtn->Find("Fill");
    ASSERT_TRUE(fill);
    // 5 s of the ten-second cooldown gives a fill of one half.
    EXPECT_NEAR(fill->Get<Image>()->FillAmount(), .5f, .05f);
}

TEST_F(StreetWays, RestartBuildsTheStreetAgainTwiceInARowFromThePauseAndFromDefeat) {
    LaunchStreet();
    // Twice, so that anything the first restart left behind would get in the way of the second.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        PauseTheStreet();
        Tap("RestartGame");
        ASSERT_TRUE(ReachTheStreet());
        // Without this the next wait would compare with an older hero and take the street still
        // standing for the new one.
        Arrived();
        EXPECT_EQ(Time::Scale(), 1);
    }
    // Shown directly, with no fight lost; what is under test is its restart button.
    GlobalTimer::Instance->failedScreen->Show();
    ASSERT_TRUE(WaitUntil([&] { return Touchable("RestartGame").has_value(); }, 2s));
    Tap("RestartGame");
    ASSERT_TRUE(ReachTheStreet());
    Arrived();
    ExpectTheHeroWalks();
}

// Home reaches the menu, whose secret card, once unlocked, leads back in.
TEST_F(StreetWays, HomeReachesTheMenuTwiceInARowAndTheMenusCardLeadsBack) {
    // The menu's card leads in only once the mode is unlocked, so this is stored before the
    // launch.
    Store({{keys::SecretModeUnlock, 1}});
    LaunchStreet();
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        PauseTheStreet();
        Tap("Home");
        ASSERT_TRUE(ReachScene("MainMenu"));
        TapPast("Play");
        // The shop is passed when it is there and has a continue button; otherwise the way leads
        // straight to the card.
        if (KavrinShop::Instance && KavrinShop::Instance->shopUI.continueButton)
            TapPast(KavrinShop::Instance->shopUI.continueButton->Self().Name());
        TapPast("SecretMode");
        TapPast("NextButton");
        ASSERT_TRUE(ReachTheStreet());
        Arrived();
    }
}

TEST_F(StreetWays, ToTheCityLeavesTheStreetForTheOpenWorld) {
    LaunchStreet();
    PauseTheStreet();
    Tap("LoadMainGamePlay");
    ASSERT_TRUE(ReachScene("GamePlayMain", 30s));
    EXPECT_EQ(Time::Scale(), 1);
}

// Each wave's gang is beaten where it stands; the boss comes out in its own arrival first.
TEST_F(StreetWays, BeatingEveryWaveAndTheBossLandsInTheCityWithTheModeUnlockedAndTheAgentsCallSeen) {
    // The current quest is 2, and the scene key read at the end is the one for that number.
    Store({{keys::CurrentQuest, 2}});
    LaunchStreet();
    secret_mode::EnemyWaveSystem& waves = *secret_mode::EnemyWaveSystem::Instance;
    const int count = static_cast<int>(waves.EnemyWaves.size());
    for (int w = 0; w < count; ++w) {
        SCOPED_TRACE(w);
        // Waves count from 0, and the system must have moved on by itself before each round.
        ASSERT_EQ(waves.currentWave, w);
        // A copy, so the loop over the gang is not disturbed if the system changes its own list as
        // enemies fall.
        const std::vector<Ref<Object>> gang = waves.EnemyWaves[w].EnemyList;
        ASSERT_FALSE(gang.empty());
        // The last wave is the boss, whose arrival must play to its end before the fight; the hero
        // is hidden meanwhile.
        if (w == count - 1) {
            const Ref<Object> arrival = secret_mode::ScrectModCutScenSys::Instance->BossCutScen;
            ASSERT_TRUE(WaitUntil([&] { return arrival->IsActive(); }, 2s)) << "the boss's arrival plays";
            EXPECT_FALSE(lastHero->IsActive());
            Wait(3s);
            KeepIfAsked(game->Draw().picture, "LIRRA_PICTURES", "street-boss-arrival");
            ASSERT_TRUE(WaitUntil([&] { return !arrival->IsActive(); }, 30s));
            EXPECT_TRUE(lastHero->IsActive());
            EXPECT_TRUE(Touchable("Punch"));
            EXPECT_TRUE(std::ranges::any_of(game->SeenWidgets(), [](const auto& seen) {
                return seen.text == "BOSS";
            })) << "the bar at the top is the boss's";
            const Ref<Object> boss = gang[0];
            // Measured as a distance, so the boss may stand on either side; in 2 s it must close
            // more than 1 unit of it.
            const float apart = std::abs(boss->Position().x - lastHero->Position().x);
            Wait(2s);
            EXPECT_LT(std::abs(boss->Position().x - lastHero->Position().x), apart - 1)
                << "the boss comes for the hero from wherever it stands";
            KeepIfAsked(game->Draw().picture, "LIRRA_PICTURES", "street-boss-fight");
        }
        for (const Ref<Object>& enemy : gang) {
            ASSERT_TRUE(enemy && enemy->IsActive());
            // Far more than an enemy's health, so one call beats it.
            enemy->Get<secret_mode::HealthSystem>()->SubstractHealth(100000);
        }
        game->Step();
        // There is no wave after the last, and the lines below would index past the end of the
        // list.
        if (w == count - 1) break;
        // The count moves on as soon as the gang is beaten, but the next gang stays hidden until
        // the hero comes up.
        ASSERT_EQ(waves.currentWave, w + 1);
        Wait(1s);
        EXPECT_FALSE(waves.EnemyWaves[w + 1].EnemyList[0]->IsActive()) << "the next gang waits for the hero";
        // The area that brings out wave w + 1 belongs to wave w, the one just beaten; the hero is
        // set down in it instead of walking there.
        lastHero->SetPosition(waves.EnemyWaves[w].AreaCollider->Self().Position());
        ASSERT_TRUE(WaitUntil([&] { return waves.EnemyWaves[w + 1].EnemyList[0]->IsActive(); }, 2s));
        // Back where the hero was, for the next stretch.
        Wait(1s);
    }
    ASSERT_TRUE(WaitUntil([&] { return GlobalTimer::Instance->completePopUp1->IsActive(); }, 5s));
    Wait(1s);
    KeepIfAsked(game->Draw().picture, "LIRRA_PICTURES", "street-cleared");
    ASSERT_TRUE(ReachScene("GamePlayMain", 30s));
    EXPECT_EQ(Stored(keys::SecretModeUnlock), 1);
    EXPECT_EQ(Stored(keys::CutScenePlayed(2)), 2);
}

}  // namespace
