/*
 * Drives toggles, a slider and a scrolled list by touch, wheel and code, then compares what their
 * callbacks recorded with where their widgets lie on the screen. The callbacks append to a list as
 * they run, so the tests check the order and number of reports as well as the values. The
 * scrolling tests share a fixture that builds the list afresh and turns its normalised position, 1
 * at the top and 0 at the end, into a distance.
 */
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "support/probe.h"
#include "support/widget_test.h"

namespace {

using enum TouchPhase;
using testing::ElementsAre;

using WidgetControls = WidgetTest;

TEST_F(WidgetControls, InAGroupTheToggleThatGoesOffReportsFirst) {
    Diary diary;
    auto& group = screen.Add<ToggleGroup>();
    // The callback keeps its own copy of the name because it runs long after this call has
    // returned.
    const auto add = [&](std::string name, Rect box) -> Toggle& {
        auto& toggle = AddBox(screen, name, box).Add<Toggle>().SetGroup(group);
        toggle.OnValueChanged.Bind(toggle,
                                   [&diary, name](bool on) { diary.push_back(name + (on ? "+" : "-")); });
        return toggle.SetCheckMark(toggle.Self().AddChild("Mark"));
    };
    Toggle& a = add("a", {{0, 0}, {100, 100}});
    Toggle& b = add("b", {{100, 0}, {200, 100}});

    b.SetOn(true);
    Tap({50, 50});
    // A second tap on the chosen toggle cannot switch it off while the group must have one, but it
    // reports again, hence the second "a+".
    Tap({50, 50});
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("b+", "b-", "a+", "a+"));
    EXPECT_TRUE(a.CheckMark()->IsShown());

    // The silent change still switches a off and hides its mark; neither toggle reports it, so the
    // diary holds only the later "b-".
    b.SetOnSilently(true);
    EXPECT_FALSE(a.IsOn() || a.CheckMark()->IsShown());
    group.AllowsNone = true;
    Tap({150, 50});
    EXPECT_THAT(diary, ElementsAre("b-"));
    EXPECT_FALSE(group.Chosen());
}

// A finger at x = 150 is a quarter of the way from 100 to 300, which gives 10 + 0.25 * 10 = 12.5.
// Past the right end the value stays at 20, and the lift there adds no second report. A set value
// of -5 is held to 10 and reported even while touches are ignored.
TEST_F(WidgetControls, ASliderFollowsAFingerWithinItsRangeUnlessItOnlyShows) {
    auto& slider = AddBox(screen, "Slider", {{100, 0}, {300, 40}}).Add<Slider>().SetRange(10, 20);
    Widget& fill = AddWidget(slider.Self(), "Fill");
    Widget& handle = AddWidget(slider.Self(), "Handle").SetSize({20, 20});
    std::vector<float> reported;
    slider.SetFill(fill).SetHandle(handle).OnValueChanged.Bind(slider,
                                                               [&](float to) { reported.push_back(to); });

    Touch(Down, {150, 20});
    EXPECT_THAT(fill.ScreenRect(), Spans(Vec2(100, 0), Vec2(150, 40)));
    EXPECT_THAT(handle.ScreenRect(), Spans(Vec2(140, 10), Vec2(160, 30)));
    Touch(Move, {900, 300});
    Touch(Up, {950, 300});
    slider.ShowsOnly = true;
    Tap({150, 20});
    slider.SetValue(-5);
    EXPECT_THAT(reported, ElementsAre(12.5f, 20, 10));
}

// Ten buttons of 100 in a window of 200.
class WidgetScrolling : public WidgetTest {
protected:
    WidgetScrolling() {
        // Dragging, gliding and clicking must all work with the game's time stopped.
        Time::SetScale(0);
        view.Content().Add<ColumnLayout>().FitsContent = true;
        for (int i = 0; i < 10; ++i) {
            auto& button = AddWidget(view.Content(), "Item").Dock(anchor::Top, 100).Add<Button>();
            button.OnClick.Bind(button, [this, i] { clicked.push_back(i); });
        }
    }

    // The travel is 10 * 100 of content less the window's 200. The 800 holds only while all ten
    // items are shown.
    float Scrolled() const { return (1 - view.NormalizedPosition()) * 800; }

    ScrollView& view = AddBox(screen, "List", {{0, 200}, {200, 400}}).Add<ScrollView>(ScrollView::Vertical);
    std::vector<int> clicked;
};

TEST_F(WidgetScrolling, ADragThatStartsOnAButtonScrollsAndAShakyTapStillClicks) {
    Touch(Down, {100, 210});
    Touch(Move, {100, 260});
    // Resting before the lift lets the speed die away, so the list stays at 50 and does not glide
    // on.
    Wait(0.5s);
    Touch(Up, {100, 260});
    Wait(0.5s);
    EXPECT_NEAR(Scrolled(), 50, 0.01f);

    // The finger strays less than 6 units, which still counts as a tap. With 50 scrolled, y = 210
    // lies 240 below the content's top, on item 2. The tap at y = 190 would meet the same item if
    // the window did not cut it off.
    Touch(Down, {100, 210});
    Touch(Up, {103, 215});
    Tap({100, 190});
    EXPECT_THAT(clicked, ElementsAre(2)) << "what is scrolled out of the window cannot be tapped";
}

TEST_F(WidgetScrolling, AFlickGlidesOnUntilItIsCaughtOrReachesTheEnd) {
    const auto flick = [&] {
        Touch(Down, {100, 210});
        for (int y = 240; y <= 360; y += 30) Touch(Move, {100, y});
        Touch(Up, {100, 360});
    };
    flick();
    Step(5);
    // The flick itself drags 150, so more than 220 shows that it glided on. Finger 1 holds the
    // list, which leaves finger 0 free for the next flick.
    Touch(Down, {100, 300}, 1);
    const float caught = Scrolled();
    EXPECT_GT(caught, 220);
    Step(5);
    EXPECT_EQ(Scrolled(), caught);

    flick();
    Wait(2s);
    EXPECT_EQ(view.NormalizedPosition(), 0);
}

TEST_F(WidgetScrolling, TheWheelAndCodeMoveItAndItNeverPassesTheEnds) {
    view.SetNormalizedPosition(view.NormalizedPosition() + 0.5f);
    EXPECT_EQ(Scrolled(), 0);
    input_queue::AddWheel(-2, {100, 300});
    Step();
    EXPECT_NEAR(Scrolled(), 160, 0.01f);
    // The wheel acts on what is under the pointer: two notches over the list moved it 160, and two
    // beside it change nothing.
    input_queue::AddWheel(-2, {900, 300});
    Step();
    EXPECT_NEAR(Scrolled(), 160, 0.01f);

    // Three items leave 300 of content and a travel of 100. The old scroll of 160 is pulled back
    // to that, so the content spans y = 200 to 500 without a gap below.
    for (int i = 3; i < 10; ++i) view.Content().Child(i)->Hide();
    Step();
    EXPECT_THAT(Widget::Of(view.Content()).ScreenRect(), Spans(Vec2(0, 200), Vec2(200, 500)));
}

}  // namespace
