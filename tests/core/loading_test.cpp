/*
 * Takes the loading screens from being shown to the scene they load, checking text, timing and the
 * event sent on the way. The fixture starts in "Here" with "secretMode" as scene 1, and records
 * event names. A panel must be aimed at a scene to load one; without an aim it just closes. The
 * smaller pieces, a counting text and a bar that follows a load, are tested at the end.
 */
#include "core/loading/loading.h"

#include "content/screens/loading/loader.h"
#include "core/analytics/fb_analytics.h"
#include "core/loading/loading_manager.h"
#include "core/loading/splash_script.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/platform_test.h"

namespace {

using testing::ElementsAre;

class Loaders : public PlatformTest {
protected:
    Loaders() {
        Restart({.scenes = {{{"Here"}, [] {}}, {{"secretMode"}, [] {}}}, .firstScene = "Here"});
        Step();
        // Readiness comes before the listener is added, so what it sends stays out of `events`.
        FbAnalytics::Instance().GetReady();
        Analytics::OnSent().Add(FbAnalytics::Instance(),
                                [this](const std::string& name) { events.push_back(name); });
    }

    void ExpectSecretModeAfter(std::chrono::duration<double> time) {
        // Checks both sides of the moment: the scene has not changed after `time`, and has changed
        // a quarter of a second later.
        Wait(time);
        EXPECT_EQ(Scenes::CurrentName(), "Here");
        Wait(0.25s);
        EXPECT_EQ(Scenes::CurrentName(), "secretMode");
    }

    std::vector<std::string> events;
};

TEST_F(Loaders, APanelUnpausesFillsAndLoads) {
    Object& loader = AddLoader(AddObject("Scene"), "Leaving");
    loadingManager& panel = loadingManager::In(loader);
    panel.AimAt(GameScene::secretMode);
    // The panel has to set time going again itself, or its fill would never move.
    Time::SetScale(0);
    loader.Show();
    Step();
    EXPECT_EQ(panel.PercentageText->GetText(), "0%");
    // Time stood still in that frame.
    Step();
    Wait(1.5s);
    // Half full after 1.5 s, so the whole fill takes 3 s, and the load follows after another 1.5.
    EXPECT_EQ(panel.PercentageText->GetText(), "50%");
    EXPECT_EQ(panel.LoadingText->GetText(), "WAR HAS BEEN BEGAN");
    ExpectSecretModeAfter(1.5s);
}

TEST_F(Loaders, ThePercentageCatchesUpWithAFullBarHoweverLongTheFrames) {
    Object& loader = AddLoader(AddObject("Scene"), "Leaving", 1.05f);
    loadingManager::In(loader).AimAt(GameScene::secretMode);
    loader.Show();
    // Frames of 0.1 s add up to 1.5 s. With steps this coarse the text could stop short of the
    // full bar, so its last value is what counts.
    for (int frame = 0; frame < 15; ++frame) runtime->RunFrame(0.1);
    EXPECT_EQ(loadingManager::In(loader).PercentageText->GetText(), "100%");
}

TEST_F(Loaders, WithoutASceneItClosesAndASecondTimeItStartsAfreshButSendsNothing) {
    Object& loader = AddLoader(AddObject("Scene"), "Leaving");
    loadingManager& panel = loadingManager::In(loader);
    panel.NextPanal = AddObject("Other");
    loader.Show();
    Wait(4s);
    EXPECT_FALSE(panel.Self().IsShown());
    // This object was never hidden by the test, so the panel must have done it.
    EXPECT_FALSE(panel.NextPanal->IsShown());

    panel.AimAt(GameScene::secretMode);
    panel.Show();
    Step();
    EXPECT_EQ(panel.PercentageText->GetText(), "0%");
    ExpectSecretModeAfter(3s);
    // Two showings and one event: the second starts again at 0% but does not report itself.
    EXPECT_THAT(events, ElementsAre("Leaving"));
}

TEST_F(Loaders, TheIndexLoaderTakesTheIndexThatIsSetBeforeItIsActivated) {
    Object& loader = AddIndexLoader(AddObject("Scene"));
    const Ref<SplashScript> script = loader.GetInTree<SplashScript>(Search::All);
    loader.Show();
    Wait(2.9s);
    // The index is set to 1 just before the three seconds are up and back to 0 just after.
    // Arriving in scene 1 shows that it is read in between, neither at the start nor at the end.
    script->DefaultSceneIndex = 1;
    Wait(0.2s);
    script->DefaultSceneIndex = 0;
    ExpectSecretModeAfter(0.2s);
    EXPECT_THAT(events, ElementsAre("SplashScreen_LirraRobot"));
}

TEST_F(Loaders, TheSmallPiecesCountAndFollowALoad) {
    Object& counter = AddObject("Counter");
    const Text& text = counter.Add<Text>();
    counter.Add<TextIncrease>();
    Wait(5.05s);
    EXPECT_EQ(text.GetText(), "50%");
    Wait(9s);
    // At the pace of the first five seconds, 14 would give 140%, so the count has to stop at 100.
    EXPECT_EQ(text.GetText(), "100%");

    Object& bar = AddObject("Bar");
    auto& loading = bar.Add<Loading>();
    loading.LoadingFiller = bar.Add<Image>();
    loading.InitiateLoading(1);
    Step(5);
    // After five frames the load is half done and the old scene is still current.
    EXPECT_FLOAT_EQ(loading.LoadingFiller->FillAmount(), 0.5f);
    ExpectSecretModeAfter(0s);
}

}  // namespace
