// The yard's screens over the city's thumb controls: everything that shows together keeps apart, stays on the
// screen and is large enough for a finger, at 4:3, 16:9 and 21:9; and what moves by itself does so in the
// time that it should.
#include "content/screens/tutorial/tutorial_screens.h"

#include "content/screens/theme.h"
#include "core/loading/loading_manager.h"
#include "core/tags.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/widgets.h"
#include "yard_fixture.h"

namespace {

using namespace theme;

class YardScreens : public YardFixture {};

TEST_F(YardScreens, KeepApartFromTheControlsAndFromEachOtherFromFourByThreeToUltraWide) {
    // The lesson's panels must be up before the loops start, because ExpectRoomyAndApart passes
    // over a panel that is not active. They stay up through each width and state below.
    ShowALesson();
    for (int width : {960, 1280, 1680}) {
        // With the height fixed at 720, the widths give the three shapes: 960/720 is 4:3, 1280/720
        // is 16:9 and 1680/720 is 21:9.
        Screen::SetSize({width, 720});
        for (const Ref<Object>& offer :
             {screens.timerBg, screens.tapToSkip, screens.skipButton, screens.freeSkipButton}) {
            // The offers are shown one at a time and hidden again, so each is measured against the
            // controls and the lesson but not against the other offers.
            offer->Show();
            ExpectRoomyAndApart("in a lesson, with " + offer->Name());
            // A fan opens over the offer that is still showing, which is the most crowded state.
            // The path labels the fan because the name of one of them is just "Fan".
            for (const Ref<Object>& fan : {attacks.groundFan, play.formSwitcher->Find("Fan")}) {
                fan->Show();
                ExpectRoomyAndApart("in a lesson, with " + offer->Name() + " and " + fan->Path());
                fan->Hide();
            }
            offer->Hide();
        }
        // The forms take turns on the screen, so the robot's controls go away before another
        // form's are shown. Left up, the two sets would be measured against each other.
        robot.root->Hide();
        for (const Ref<Object>& form : otherForms) {
            form->Show();
            ExpectRoomyAndApart("in a lesson as " + form->Name());
            form->Hide();
        }
        robot.root->Show();
        for (const Ref<Object>& window : {screens.startWindow, screens.endWindow, screens.pausePanel,
                                          screens.watchPanel, screens.notAvailablePanel}) {
            window->Show();
            // The wait bar starts hidden and nothing in this loop but this line shows it, so the
            // watch panel is measured with its bar in place.
            if (window == screens.watchPanel) screens.waitBar->Show();
            // The last argument ends the check after the touchable things: a window covers the
            // lesson's panels, so these need not keep clear of it.
            ExpectRoomyAndApart("over a lesson, in " + window->Name(), true);
            // Whatever a finger can still reach has to lie in the window's own tree. A control of
            // the canvas beneath that turns up in the list fails here by the window's name.
            EXPECT_THAT(Touchables(), testing::Each(testing::Truly(
                                          [&](const Ref<Object>& each) { return each->IsWithin(*window); })))
                << window->Name() << " lets fingers through at " << width;
            window->Hide();
        }
        // The tour is measured without the thumb controls but with the lesson's panels still up.
        // The controls return at the end so that the next width starts from the same state.
        controls.Hide();
        screens.tourText->SetText("Food stands mend you. Stop at one when you are hurt.");
        screens.tourOverlay->Show();
        ExpectRoomyAndApart("on the tour");
        screens.tourOverlay->Hide();
        controls.Show();
    }
}

TEST_F(YardScreens, ThePauseButtonAndTheSkipOffersOpenNothingByThemselves) {
    // The yard's rules bind them; here only that each is where a finger finds it and named as the road taps.
    for (const auto& [object, name] : {std::pair{screens.pauseButton, "PauseButton"},
                                       {screens.tapToSkip, "TapToSkip"},
                                       {screens.skipButton, "SkipTutorial"},
                                       {screens.freeSkipButton, "SkipTutorialFree"}}) {
        EXPECT_EQ(object->Name(), name);
    }
    EXPECT_TRUE(screens.pauseButton->IsShown());
    for (const Ref<Object>& hidden :
         {screens.box, screens.fade, screens.endWindow, screens.pausePanel, screens.tapToSkip,
          screens.skipButton, screens.freeSkipButton, screens.timerBg, screens.watchPanel,
          screens.notAvailablePanel, screens.waitBar, screens.tourOverlay, screens.hintWindow,
          screens.loader})
        EXPECT_FALSE(hidden->IsShown()) << hidden->Name();
    for (const Ref<Object>& star : screens.stars) EXPECT_FALSE(star->IsShown());
    // The loader stays hidden here, yet its component can be read: it must already be set to go on
    // to the play scene when something shows it.
    const loadingManager& loading = loadingManager::In(*screens.loader);
    EXPECT_TRUE(loading.IsNextScen);
    EXPECT_EQ(loading.NextScen, GameScene::GamePlayMain);
}

TEST_F(YardScreens, TheFadeDarkensHoldsWhilePausedAndClearsItselfInGameTime) {
    const auto alpha = [&] { return screens.fade->Get<CanvasGroup>()->Alpha; };
    screens.fade->Show();
    // In game time the checks fall at 0.5 s (dark), still 0.5 s after the pause, 1.45 s (clearing)
    // and 1.95 s (gone). The three seconds at scale 0 add nothing.
    Wait(0.5s);
    EXPECT_GT(alpha(), 0.7f);
    Time::SetScale(0);
    Wait(3s);
    EXPECT_TRUE(screens.fade->IsShown()) << "a pause holds it";
    Time::SetScale(1);
    Wait(0.95s);
    EXPECT_TRUE(screens.fade->IsShown());
    EXPECT_LT(alpha(), 0.7f);
    Wait(0.5s);
    EXPECT_FALSE(screens.fade->IsShown());
    EXPECT_FALSE(Widgets::CanTouch(*screens.fade));
    // The fade has hidden itself by now, so this is a second showing. One step later it must have
    // some alpha again and not the end value of the first run.
    screens.fade->Show();
    Step();
    EXPECT_GT(alpha(), 0) << "each showing starts again";
    EXPECT_TRUE(Widgets::CanTouch(robot.jump->Self())) << "the fade lets fingers through";
}

TEST_F(YardScreens, APointerStaysBesideItsControlAndBobsWhileTheGameIsPaused) {
    struct Case {
        Ref<Object> target;
        bool above;
    };
    // The jump button has room above it; the free skip, in the top corner, has not.
    screens.freeSkipButton->Show();
    for (const Case& each : {Case{robot.jump->Self(), true}, Case{screens.freeSkipButton, false}}) {
        for (int width : {960, 1680}) {
            Screen::SetSize({width, 720});
            // The screen gets its size first, then a new pointer is made for that control and
            // width. Each pointer is hidden at the end of its pass.
            Object& pointer = AddLessonPointer(canvas, Widget::Of(*each.target));
            SCOPED_TRACE(fmt::format("{} at {}", each.target->Name(), width));
            EXPECT_TRUE(pointer.HasTag(tags::TutorialPointer));
            EXPECT_FALSE(pointer.IsShown());
            pointer.Show();
            Time::SetScale(0);
            Step();
            // The control's rectangle is read once, after a step with the pointer showing, and
            // serves all thirty frames, as only the arrow is expected to move.
            const Rect control = Widget::Of(*each.target).ScreenRect();
            std::vector<float> heights;
            for (int frame = 0; frame < 30; ++frame) {
                Step();
                const Rect arrow = Widget::Of(*pointer.Find("Arrow")).ScreenRect();
                EXPECT_TRUE(arrow.Overlap(control).IsEmpty());
                // Screen heights grow upward, so an arrow above has its lower edge at or over the
                // control's upper edge. For the free skip this must be false; as the arrow may not
                // overlap and must be centred on the control, it then has to be below.
                EXPECT_EQ(each.above, arrow.min.y >= control.max.y);
                EXPECT_NEAR((arrow.min.x + arrow.max.x) / 2, (control.min.x + control.max.x) / 2, 1);
                heights.push_back(arrow.min.y);
            }
            // The spread of the arrow's lower edge over the thirty frames tells bobbing from
            // standing still. The time scale is 0 throughout, so a bob driven by game time would
            // give no spread.
            EXPECT_GT(std::ranges::max(heights) - std::ranges::min(heights), 5) << "it bobs in real time";
            EXPECT_FALSE(Widgets::CanTouch(pointer));
            Time::SetScale(1);
            pointer.Hide();
        }
    }
}

}  // namespace
