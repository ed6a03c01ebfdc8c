/*
 * Runs the first visit on the story fixture: a tour of timed camera shots, the objective banner,
 * and the agent's call with its cut scene and gift. Each test picks its scene through the options
 * of Begin, which decide whether the tour and the agent still lie ahead and which function
 * furnishes the city. The checks then follow the clock, looking shortly before and shortly after a
 * change is due. Waits within a test add up, so altering one shifts every later check.
 */
#include "core/settings/keys.h"
#include "gameplay/manager/story_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Tour : public StoryTest {
protected:
    // Three different lengths, so a shot given another's time would be caught. They start 0, 1 and
    // 3 seconds into the tour, which ends at 6.
    static constexpr float Shots[] = {1, 2, 3};

    static void FurnishTour(Object& city, GameManager& manager) {
        Furnish(city, manager);
        for (int i = 0; i < 3; ++i) {
            manager.InteractableTutorialCameras.push_back(city.AddHiddenChild("Shot" + std::to_string(i)));
            manager.InteractableTutorialTexts.push_back("Caption " + std::to_string(i));
            manager.InteractableTutorialSkipTimes.push_back(Shots[i]);
        }
    }

    // Returns the indices of all the lit cameras, so comparing with a single index also proves
    // that the other two are dark.
    static std::vector<int> ShotsShown() {
        std::vector<int> shown;
        for (int i = 0; i < 3; ++i) {
            if (Shown(Manager().InteractableTutorialCameras[i])) shown.push_back(i);
        }
        return shown;
    }

    static std::string Caption() { return Manager().InteractableTutorialDialogText->GetText(); }

    // The agent's cut scene: a marker object, for as long as it lasts.
    static void FurnishAgent(Object& city, GameManager& manager) {
        Furnish(city, manager);
        // An empty object is enough: the test finds it by name to see whether the cut scene is
        // still there.
        manager.QuestPlayerAgent = Template("AgentVisit", [](Object&) {});
        manager.QuestPlayerAgent_time = AgentSeconds;
    }

    static constexpr float AgentSeconds = 4;
};

TEST_F(Tour, ThreeShotsShowTheirCaptionsEachForItsTimeAndThenTheCityComesBack) {
    Begin({.tourDone = false, .tour = 1, .furnish = FurnishTour});
    EXPECT_FALSE(Shown(Manager().MasterUserInterface));
    EXPECT_TRUE(Shown(Manager().StartScreen));
    Wait(2.4s);
    EXPECT_THAT(ShotsShown(), ElementsAre());

    struct Moment {
        std::chrono::duration<double> wait;
        int shot;
    };
    // From the tour's start: each shot a little after it begins and a little before it ends.
    for (const auto& [wait, shot] :
         {Moment{0.2s, 0}, {0.7s, 0}, {0.3s, 1}, {1.6s, 1}, {0.4s, 2}, {2.6s, 2}}) {
        // If the tour starts 2.5 seconds in, the checks fall at 0.1, 0.8, 1.1, 2.7, 3.1 and 5.7
        // seconds of it.
        Wait(wait);
        EXPECT_THAT(ShotsShown(), ElementsAre(shot));
        EXPECT_EQ(Caption(), "Caption " + std::to_string(shot));
        EXPECT_TRUE(Manager().InteractableTutorialPlaying);
    }
    EXPECT_TRUE(Shown(Manager().InteractableTutorialObject));
    EXPECT_THAT(events, Contains("Gameplay_InteractAble_Obj"));

    Wait(0.4s);
    EXPECT_THAT(ShotsShown(), ElementsAre());
    EXPECT_FALSE(Manager().InteractableTutorialPlaying);
    EXPECT_FALSE(Shown(Manager().InteractableTutorialObject));
    Wait(1s);
    EXPECT_TRUE(Shown(Manager().ObjectivePanal));
    Wait(1s);
    EXPECT_FALSE(Shown(Manager().ObjectivePanal));
    EXPECT_TRUE(Shown(Manager().MasterUserInterface));
    EXPECT_EQ(Settings::GetInt(keys::GamePlayFirstRun), 1);
}

TEST_F(Tour, AReturningPlayerWithTheTourOnGetsNeitherTheTourNorItsEnd) {
    // tourDone keeps its default here, so this is a player who has had the tour, and the switch
    // alone must not start it.
    Begin({.tour = 1, .furnish = FurnishTour});
    Wait(6s);
    EXPECT_THAT(events, Not(Contains("Gameplay_InteractAble_Obj")));
    EXPECT_FALSE(Shown(Manager().ObjectivePanal));
    EXPECT_TRUE(Shown(Manager().MasterUserInterface));
}

// With the tour off, the banner follows a second's wait, and the agent calls a second later.
TEST_F(Tour, TheAgentsCallHoldsTheStorysCallsAndDeathUntilTheGiftIsGiven) {
    Begin({.tourDone = false, .agentDone = false, .firstCall = 1, .furnish = FurnishAgent});
    KeepKillCoins();
    const int coins = Settings::GetInt(keys::Coins);
    Wait(2.1s);
    EXPECT_TRUE(Shown(Manager().CallScreenPanal_QPA));
    EXPECT_TRUE(Manager().CallTimerStop);
    EXPECT_THAT(events, Contains("ShopTutorialCall"));

    Wait(20s);
    // Twice full health would kill at any normal health, so only the hold on death during the call
    // keeps the hero alive.
    Manager().PlayerDamage(FullHealth * 2);
    EXPECT_FALSE(Manager().Dead);
    // The story's first countdown still stands at 1 after twenty seconds, so the call has stopped
    // it and not just hidden its screen.
    EXPECT_EQ(Manager().CallScreenTimeFirstTime, 1);
    EXPECT_THAT(events, Not(Contains("Quest1CallStart")));

    Manager().PlayerAgentCutscen_Start();
    // The accept control pressed twice starts the cut scene over; it still pays once.
    Wait(1s);
    // The second press comes at 1 second and restarts the four, so the gift is due at 5. The
    // checks at 4.9 and 5.1 seconds would expose a first timer still running, which would pay at
    // 4.
    Manager().PlayerAgentCutscen_Start();
    EXPECT_TRUE(FindNamed("AgentVisit"));
    Wait(3.9s);
    EXPECT_EQ(Settings::GetInt(keys::Coins), coins);
    Wait(0.2s);
    EXPECT_FALSE(FindNamed("AgentVisit"));
    EXPECT_EQ(Settings::GetInt(keys::Coins), coins + 5000);
    EXPECT_EQ(Settings::GetInt(keys::ShopGuideDone), 1);
    EXPECT_FALSE(Shown(Manager().CallScreenPanal_QPA));
    EXPECT_FALSE(Shown(Manager().CallScreen));
    EXPECT_TRUE(Shown(Manager().UserInterface));
    EXPECT_TRUE(Shown(Manager().MasterUserInterface));
    EXPECT_FALSE(Manager().CallTimerStop);

    // Ending the scene once more must not pay again. The ten seconds also let the story's
    // countdown, now released, reach its first call.
    Manager().PlayerAgentCutscen_End();
    Wait(10s);
    EXPECT_EQ(Settings::GetInt(keys::Coins), coins + 5000);
    EXPECT_THAT(events, Contains("Quest1CallStart"));
}

}  // namespace
