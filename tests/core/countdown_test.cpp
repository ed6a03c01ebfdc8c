/*
 * Runs the countdown to the secret mode through its ends, its badge's places and its pause.
 * Begin() restarts the game with the services running and ten seconds on the clock, then loads the
 * chosen scene. What happens at zero depends on the scene, on CallScreenTimeActive and on whether
 * a secretMode scene exists; the tests vary these one by one. Settings outlast the restart, so one
 * test can begin twice and find the countdown already done.
 */
#include "content/services/lasting_services.h"
#include "core/flow/global_timer.h"
#include "core/remote/morvane_data_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/adverts/banner_ad.h"
#include "gameplay/manager/game_manager.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/platform_test.h"

namespace {

class Countdown : public PlatformTest {
protected:
    void Begin(const char* scene, bool withSecretMode = true, IVec2 screenSize = {1280, 720}) {
        const auto city = [] {
            AddObject("Manager").Add<GameManager>().MasterUserInterface = AddObject("Hud");
        };
        const auto services = [] {
            // The services have to run first, since the next line writes into the record of the
            // MorvaneDataManager instance.
            StartServicesDirectly();
            MorvaneDataManager::Instance->_ServerGameData.SecretModeTimer = 10;
            // A player back in the city, whom no tour or agent's call interrupts.
            Settings::SetInt(keys::GamePlayFirstRun, 1);
            Settings::SetInt(keys::ShopGuideDone, 1);
        };
        SceneList scenes{{{"Splash_test"}, [] {}}, {{"GamePlayMain"}, city}, {{"BossFightMod"}, [] {}}};
        // Added last, so that leaving it out does not shift the other scenes.
        if (withSecretMode) scenes.push_back({{"secretMode"}, [] {}});
        Restart({.scenes = scenes, .firstScene = scene, .prelude = services, .screenSize = screenSize});
        Step();
    }

    // Looks the instance up on each call, so it finds the current timer after another Begin().
    static GlobalTimer& Timer() { return *GlobalTimer::Instance; }
};

TEST_F(Countdown, BetweenQuestsItsEndUnlocksAndLoadsTheSecretModeOnce) {
    Begin("GamePlayMain");
    std::vector<std::string> events;
    Analytics::OnSent().Add(Timer(), [&](const std::string& name) { events.push_back(name); });
    GameManager::Instance->CallScreenTimeActive = true;
    Time::SetScale(0);
    Wait(20s);
    // The frame in Begin() took a little off the ten seconds, and the text rounds down, hence 9.
    // The 20 s at scale 0 took nothing.
    EXPECT_EQ(Timer().TimerText->GetText(), "00:09");

    Time::SetScale(1);
    Wait(10.1s);
    EXPECT_TRUE(Timer().UnlockedPopup->IsActive());
    EXPECT_EQ(Settings::GetInt(keys::SecretModeTimerDone), 1);
    // The popup and the loading screen take about three seconds between the end of the countdown
    // and the new scene.
    Wait(3.2s);
    EXPECT_EQ(Scenes::CurrentName(), "secretMode");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Timer().loadingScreen->IsActive());
    EXPECT_THAT(events, testing::ElementsAre("SM_TC", "GP_TO_SM"));

    // The setting written at the first end is still there, so the badge stays away and waiting 20
    // s loads nothing.
    Begin("GamePlayMain");
    GameManager::Instance->CallScreenTimeActive = true;
    EXPECT_FALSE(Timer().TimerImage->IsActive());
    Wait(20s);
    EXPECT_EQ(Scenes::CurrentName(), "GamePlayMain");
}

// Until the game has the secret mode, the city plays on when the countdown ends.
TEST_F(Countdown, WithoutTheSecretModesSceneItsEndLeavesThePlayerInTheCity) {
    Begin("GamePlayMain", false);
    GameManager::Instance->CallScreenTimeActive = true;
    Wait(15s);
    // The clock ends as usual, but with no scene to go to there must be no popup, no loading
    // screen and no frozen time.
    EXPECT_TRUE(Timer().IsTimerStop);
    EXPECT_EQ(Scenes::CurrentName(), "GamePlayMain");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Timer().UnlockedPopup->IsActive());
    EXPECT_FALSE(Timer().loadingScreen->IsActive());
}

TEST_F(Countdown, InAQuestOrOutsideTheCityItOnlyStops) {
    for (const char* scene : {"GamePlayMain", "Splash_test"}) {
        Begin(scene);
        // CallScreenTimeActive is left unset in the city, and the splash has no GameManager at
        // all, so the end of the ten seconds neither unlocks nor loads anything.
        Wait(15s);
        EXPECT_TRUE(Timer().IsTimerStop);
        EXPECT_FALSE(Timer().TimerImage->IsActive());
        EXPECT_FALSE(Settings::Has(keys::SecretModeUnlock));
    }
}

TEST_F(Countdown, TheBadgeMovesASecondIntoASceneThatHasAPlaceForIt) {
    Begin("Splash_test");
    const auto placeIn = [&](const char* scene) {
        Scenes::Load(scene);
        // The badge moves a second after the load; measuring sooner would give its old place.
        Wait(1.1s);
        return Widget::Of(*Timer().TimerImage).ScreenRect().min;
    };
    const Vec2 inSplash = placeIn("Splash_test");
    const Vec2 inCity = placeIn("GamePlayMain");
    EXPECT_NE(inCity, inSplash);
    const Vec2 inStreet = placeIn("secretMode");
    EXPECT_NE(inStreet, inCity) << "the street has a place of its own";
    // Compared with the street, the scene visited just before, so the order of these visits
    // matters.
    EXPECT_EQ(placeIn("BossFightMod"), inStreet) << "a scene without a place keeps the badge where it was";
}

// There it sits under the hero's card, which keeps to the top left corner however wide the screen.
TEST_F(Countdown, InTheStreetTheBadgeKeepsToTheLeftEdgeAtEveryWidth) {
    for (const IVec2& size : {IVec2(1280, 720), IVec2(960, 720), IVec2(1680, 720)}) {
        SCOPED_TRACE(size.x);
        Begin("secretMode", true, size);
        Wait(1.1s);
        const Rect badge = Widget::Of(*Timer().TimerImage).ScreenRect();
        EXPECT_LT(badge.min.x, 20) << "as far from the edge as the card";
        // Screen y grows upwards: at a height of 720 the badge's lower edge must be above 480.
        EXPECT_GT(badge.min.y, size.y * 2 / 3) << "in the top third";
    }
}

TEST_F(Countdown, APauseShowsTheBannersThatTheRecordAsksFor) {
    Begin("Splash_test");
    Wait(1s);
    ServerGameData& record = MorvaneDataManager::Instance->_ServerGameData;
    const AdsManagerWrapper& adverts = *AdsManagerWrapper::Instance;
    // Each pair is the top banner's setting, then the rectangle's. Only 1 asks for a banner, so
    // the 2 must load none. The pair of zeros follows the pair of ones, so flags left over from
    // the pause before would fail it.
    for (const auto& [top, rectangle] : {std::pair(1, 0), {2, 1}, {1, 1}, {0, 0}}) {
        record.TopMediumReactBanner = top;
        record.React_OnOFF = rectangle;
        Timer().PauseGame();
        // The record is changed while the game runs, and each pause has to go by its present
        // values.
        Step(5);
        EXPECT_EQ(adverts._banner->AdLoading, top == 1);
        EXPECT_EQ(adverts._rectBanner->AdLoading, rectangle == 1);
        Timer().ResumeGame();
    }
}

}  // namespace
