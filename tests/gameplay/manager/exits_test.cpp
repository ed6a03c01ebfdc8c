/*
 * Checks the ways out of play, which are pause with resume, restart, and the return to the main
 * menu, by the time scale, the screens shown and the moment the loader takes over. Restart and
 * Home follow the same course: time runs again and a cover goes up at once, the loader replaces
 * the cover after 3 s, and the old city is gone within another 4 s. The tests look shortly before
 * and shortly after such moments.
 */
#include "core/loading/loading_manager.h"
#include "gameplay/manager/city_fixture.h"
#include "platform/scene/scenes.h"

namespace {

class Exits : public CityTest {};

TEST_F(Exits, PauseStopsTimeAndTheCallsAndResumeBringsTheScreensBack) {
    Begin();
    Manager().Pause();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Manager().CallTimerStop);
    EXPECT_TRUE(Shown(Manager().PauseScreen));
    for (const Ref<Object>& screen : {Manager().AllControls, Manager().MapCanvas,
                                      Manager().NavigationInterface, Manager().IndicatorCanvas})
        EXPECT_FALSE(Shown(screen)) << screen->Name();

    Wait(1s);
    Manager().Resume();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Manager().CallTimerStop);
    EXPECT_FALSE(Shown(Manager().PauseScreen));
    for (const Ref<Object>& screen : {Manager().AllControls, Manager().MapCanvas,
                                      Manager().NavigationInterface, Manager().IndicatorCanvas})
        EXPECT_TRUE(Shown(screen)) << screen->Name();
}

TEST_F(Exits, RestartAndHomeLeaveThroughTheLoaderAfterThreeSeconds) {
    const std::pair<void (GameManager::*)(), GameScene> ways[] = {
        {&GameManager::Restart, GameScene::GamePlayMain}, {&GameManager::Home, GameScene::MainMenu}};
    for (const auto& [leave, scene] : ways) {
        Begin();
        // A Ref turns false once its object is gone. After Restart the scene has the same name as
        // before, so only the vanished old manager proves that the city was left and built anew.
        const Ref<GameManager> before = GameManager::Instance;
        Manager().Pause();
        (Manager().*leave)();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(Shown(Manager().DumyLoading));
        Wait(2.9s);
        EXPECT_FALSE(Shown(Manager().Loader));
        Wait(0.2s);
        EXPECT_FALSE(Shown(Manager().DumyLoading));
        EXPECT_TRUE(Shown(Manager().Loader));
        EXPECT_EQ(loadingManager::In(*Manager().Loader).NextScen, scene);
        Wait(4s);
        EXPECT_EQ(Scenes::CurrentName(), NameOf(scene));
        EXPECT_FALSE(before);
    }
}

// A way out taken between the fall and the failed screen, or a fall under the cover: the failed screen would
// stop time under the loader, with nothing left to touch.
TEST_F(Exits, AWayOutTakesThePlaceOfTheFailedScreen) {
    for (const auto leave : {&GameManager::Restart, &GameManager::Home}) {
        // Four passes: each way out, with the fall before it or after it. 2.9 s is just short of
        // the loader's turn, and nothing may have stopped time by then.
        for (const bool fallFirst : {true, false}) {
            Begin();
            if (fallFirst) Manager().PlayerDamage(Manager().Health);
            Manager().Pause();
            (Manager().*leave)();
            if (!fallFirst) Manager().PlayerDamage(Manager().Health);
            Wait(2.9s);
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_FALSE(Shown(Manager().FailedScreen));
            const Ref<GameManager> before = GameManager::Instance;
            Wait(4s);
            EXPECT_FALSE(before) << "the city has been left";
        }
    }
}

// The stages follow the time at which play came back.
TEST_F(Exits, TrafficComesBackInStagesOnlyWhereItIsWantedAndFits) {
    struct Case {
        Options options;
        bool comes;
    };
    for (const auto& [options, comes] :
         {Case{{}, true}, {{.traffic = 0}, false}, {{.memoryMb = 2048}, false}}) {
        Begin(options);
        Object& traffic = *Manager().TrafficSystem;
        Manager().Pause();
        Manager().Resume();
        // The looks come 4.9, 5.1, 8.1 and 11.1 s after Resume: the parent appears at about 5 s
        // with both children hidden, the first child is out by 8.1 s and the second by 11.1 s.
        // With traffic off or 2048 MB of memory, none of them appears.
        Wait(4.9s);
        EXPECT_FALSE(traffic.IsActive());
        Wait(0.2s);
        EXPECT_EQ(traffic.IsActive(), comes);
        EXPECT_FALSE(traffic.Child(0)->IsShown());
        Wait(3s);
        EXPECT_EQ(traffic.Child(0)->IsShown(), comes);
        EXPECT_FALSE(traffic.Child(1)->IsShown());
        Wait(3s);
        EXPECT_EQ(traffic.Child(1)->IsShown(), comes);

        // Still in the old city: the loader takes over later.
        traffic.Hide();
        Manager().Pause();
        Manager().Restart();
        // Restart brings play back too, so the same 5 s delay runs. The old city must still stand
        // at 5.1 s; past its end the traffic reference would dangle.
        Wait(5.1s);
        EXPECT_EQ(traffic.IsActive(), comes);
    }
}

}  // namespace
