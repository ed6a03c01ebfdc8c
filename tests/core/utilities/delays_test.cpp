/*
 * Checks components that act after a wait, by looking just before and just after the moment each
 * is due. Game time is what counts, so a time scale of zero holds the waits up.
 */
#include "core/utilities/delays.h"

#include "support/platform_test.h"

namespace {

using Delays = PlatformTest;

TEST_F(Delays, AFlashGetsItsWholeTimeAtEachShowingAndWaitsOutAPause) {
    Object& flash = AddObject("Flash").Add<DeactiveDelay>().Self();
    Wait(2s);
    flash.Restart();
    Wait(2.9s);
    Time::SetScale(0);
    Wait(5s);
    // Only 2.9 s have counted since the restart, as the five paused seconds do not; the 0.2 s that
    // follow go past the limit of 3.
    EXPECT_TRUE(flash.IsShown());
    Time::SetScale(1);
    Wait(0.2s);
    EXPECT_FALSE(flash.IsShown());
}

TEST_F(Delays, AChangedLifeTimeHoldsForOneShowing) {
    auto& flash = AddObject("Flash").Add<DeactiveDelay>();
    flash.Hide();
    flash.LifeTime = 1;
    flash.Show();
    Wait(1.1s);
    EXPECT_FALSE(flash.Self().IsShown());
    flash.Show();
    Wait(2.9s);
    // Still shown after 2.9 s: the second showing has its usual length again, not the 1 s set
    // above.
    EXPECT_TRUE(flash.Self().IsShown());
}

TEST_F(Delays, ADuckDriftsAlongTheWorldsAxisUntilItHides) {
    Object& duck = AddObject("Duck").SetLocalEuler({0, 90, 0}).Add<DuckController>().Self();
    Wait(7s);
    EXPECT_FALSE(duck.IsShown());
    // Turned by 90 degrees, the duck would end up on the x axis if it followed its own forward
    // direction.
    EXPECT_LT(Distance(duck.Position(), {0, 0, 5}), 0.05f);
}

TEST_F(Delays, TheAgentsCutSceneIsDueOnceAfterTheLastAccept) {
    Object& intro = AddObject("Intro");
    Object& controls = AddObject("Controls");
    auto& delay = AddHiddenObject("Delay").Add<DelayActiveObj>();
    delay.BuyIntro_Panel = intro;
    delay.UsercontrolMaps = controls;
    delay.ActiveTime = 2;
    int cutScenes = 0;
    delay.OnCutSceneDue.Bind(delay, [&] { ++cutScenes; });

    delay.Show();
    Wait(1s);
    // A second accept at 1 s moves the due time from 2 s to 3 s. Hiding the object right after
    // must not cancel the wait.
    delay.Self().Restart();
    delay.Hide();
    Wait(1.9s);
    EXPECT_TRUE(intro.IsShown());
    Wait(3s);
    EXPECT_FALSE(intro.IsShown() || controls.IsShown());
    EXPECT_EQ(cutScenes, 1);
}

TEST_F(Delays, AnIconIsLookedForWhenTheWaitIsOverAndMayBeMissing) {
    auto& finder = AddObject("Finder").Add<FindIcon>();
    finder.EnemyIconTag = "Boss";
    finder.ChildIndex = 1;
    finder.FindObject();
    Wait(3s);

    // Started before the boss exists: the search succeeds only if it is made when the wait ends,
    // at about 2 s. The icon is child 1, after the body.
    finder.FindObject();
    Object& boss = AddObject("Boss").SetTag("Boss");
    boss.AddChild("Body");
    Object& icon = boss.AddHiddenChild("Icon");
    Wait(1.9s);
    EXPECT_FALSE(icon.IsShown());
    Wait(0.2s);
    EXPECT_TRUE(icon.IsShown());
}

}  // namespace
