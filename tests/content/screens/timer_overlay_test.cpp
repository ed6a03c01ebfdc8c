/*
 * Drives the pause, failed and unlock screens of the GlobalTimer by touch and checks which scene
 * gets loaded. The game is restarted with empty scenes that only note their own loading, so the
 * order and number of loads can be compared exactly. After each way out, time must run at full
 * scale and no overlay may be left active. The timer is a shared instance, so what one step leaves
 * behind is met by the next.
 */
#include "content/screens/timer/timer_overlay.h"

#include "content/services/lasting_services.h"
#include "core/flow/global_timer.h"
#include "core/loading/game_scene.h"
#include "platform/input/input.h"
#include "platform/ui/widgets.h"
#include "support/platform_test.h"

namespace {

class TimerOverlay : public PlatformTest {
protected:
    TimerOverlay() { StartIn(GameScene::secretMode); }

    // Every scene is empty, and only notes that it was built.
    void StartIn(GameScene first) {
        // Filled in the order of the enum, up to and including secretMode, so that a scene's place
        // in the list equals its index.
        SceneList scenes;
        for (int index = 0; index <= IndexOf(GameScene::secretMode); ++index) {
            const auto scene = static_cast<GameScene>(index);
            // The scene is captured by value, because the callback runs long after the loop
            // variable has gone.
            scenes.push_back({{NameOf(scene)}, [this, scene] { loaded.push_back(scene); }});
        }
        Restart({.scenes = scenes, .firstScene = NameOf(first), .prelude = StartServicesDirectly});
        Step(2);
        // Drops the note of the first scene, so that loaded holds only what the test itself
        // causes.
        loaded.clear();
    }

    // Sends down and up in separate steps. A failed ASSERT here leaves only this helper, and the
    // test goes on after the call.
    void Tap(const Object& screen, const std::string& button) {
        const std::optional<Vec2> point = Widgets::TouchPoint(*screen.Find(button));
        ASSERT_TRUE(point) << button << " cannot be touched";
        for (TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) {
            input_queue::AddTouch(0, phase, *point);
            Step();
        }
    }

    static void ExpectPlayGoingOn() {
        EXPECT_EQ(Time::Scale(), 1);
        for (const Ref<Object>& screen :
             {Timer().pauseScreen, Timer().failedScreen, Timer().completePopUp1, Timer().UnlockedPopup,
              Timer().loadingScreen, Timer().loadingScreen1})
            EXPECT_FALSE(screen->IsActive()) << screen->Name();
    }

    static GlobalTimer& Timer() { return *GlobalTimer::Instance; }

    std::vector<GameScene> loaded;
};

using testing::ElementsAre;

// All in one run, so each finds the screens as the one before left them.
TEST_F(TimerOverlay, EachWayOutOfThePauseAndFailedScreensReachesItsScene) {
    constexpr std::pair<const char*, GameScene> WaysOut[] = {{"RestartGame", GameScene::secretMode},
                                                             {"Home", GameScene::MainMenu},
                                                             {"LoadMainGamePlay", GameScene::GamePlayMain}};
    for (const Ref<Object>& screen : {Timer().pauseScreen, Timer().failedScreen}) {
        for (const auto& [button, scene] : WaysOut) {
            SCOPED_TRACE(screen->Name() + "/" + button);
            // The scenes of earlier rounds would otherwise still be in the list and break the
            // exact match.
            loaded.clear();
            // As the main menu leaves it.
            Timer().OpacityTime(false);
            // The pause goes through PauseGame, while the failed screen is simply shown, as a
            // defeat has no such call here.
            screen == Timer().pauseScreen ? Timer().PauseGame() : screen->Show();
            Wait(1s);
            Tap(*screen, button);
            EXPECT_FALSE(screen->IsActive());
            // The screen must be gone right after the tap, but the scene is given five seconds to
            // arrive behind its loading screen.
            Wait(5s);
            EXPECT_THAT(loaded, ElementsAre(scene));
            ExpectPlayGoingOn();
        }
    }
}

TEST_F(TimerOverlay, ThePauseScreenStopsTimeWhoeverShowsItAndResumeStartsItAgain) {
    // Shown directly and not through PauseGame, so the screen itself has to bring the scale to 0.
    Timer().pauseScreen->Show();
    EXPECT_EQ(Time::Scale(), 0);
    Tap(*Timer().pauseScreen, "ResumeGame");
    ExpectPlayGoingOn();
    EXPECT_THAT(loaded, testing::IsEmpty());
}

TEST_F(TimerOverlay, ADefeatUnderALoadingScreenCannotBeAnsweredAndDoesNotOutlastIt) {
    Timer().PauseGame();
    // Starts a load, whose screen then lies over the defeat that comes next.
    Tap(*Timer().pauseScreen, "RestartGame");
    Timer().failedScreen->Show();
    EXPECT_FALSE(Widgets::CanTouch(*Timer().failedScreen->Find("Home")));
    Wait(5s);
    // The failed screen was not answered, yet it is among those that must be inactive once the
    // load is over.
    ExpectPlayGoingOn();
}

TEST_F(TimerOverlay, TheUnlockNoticeGoesByItselfOrByItsButtonWhileTimeStands) {
    // The first round lets the notice run out; the second stops time and answers it by its button.
    // StartIn gives both a fresh game.
    for (bool paused : {false, true}) {
        StartIn(GameScene::GamePlayMain);
        Timer().LoadSM();
        EXPECT_TRUE(Timer().UnlockedPopup->IsActive());
        if (paused) {
            Time::SetScale(0);
            Wait(1s);
            Tap(*Timer().UnlockedPopup, "OkButton");
            EXPECT_FALSE(Timer().UnlockedPopup->IsActive());
            // Time has to run again before the wait, and the final check expects a scale of 1.
            Time::SetScale(1);
        }
        Wait(4s);
        // One load in both rounds: answering the notice must neither cancel the scene nor load it
        // twice.
        EXPECT_THAT(loaded, ElementsAre(GameScene::secretMode));
        ExpectPlayGoingOn();
    }
}

}  // namespace
