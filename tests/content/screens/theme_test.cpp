/*
 * Checks the building blocks that the screens are made from: dialogs, action buttons, tabs and
 * toasts. The tests add them to a bare canvas, then press keys, tap or let time pass, and read the
 * result from the listed widgets and the state of the controls. Sizes and positions are measured
 * after layout, at several widths, and not taken from the values asked for.
 */
#include "content/screens/theme.h"

#include "platform/input/controls.h"
#include "support/widget_test.h"

namespace {

using namespace theme;

class Theme : public WidgetTest {
protected:
    // Both events are queued before the one step, so the key goes down and up within it.
    // Controls::IsDown must still report the press after that step.
    void Press(KeyCode key) {
        for (bool pressed : {true, false}) input_queue::AddKey(key, pressed);
        Step();
    }

    // Compares the whole text of a listed widget, so part of a longer text does not count.
    static bool Shows(const std::string& words) {
        return std::ranges::count(Widgets::List(), words, &ListedWidget::text) > 0;
    }

    Object& hud = AddCanvas("Hud", Tier::Hud);
};

TEST_F(Theme, ADialogHoldsWhatIsAddedWithoutOverlapAndKeepsControlsLargeEnough) {
    const Dialog dialog = AddDialog(hud, "Settings", "settings", "Settings");
    const Text& story = AddBody(dialog.body, "Story",
                                "The gang is arming itself with stolen robots.\nStop them at the harbour "
                                "before their ship leaves the island.");
    Object& row = AddRow(dialog.body, "Answers");
    // Holds addresses of controls owned by the dialog. Help asks for 20 by 20 on purpose, to see
    // that it still comes out no smaller than TouchSize.
    const std::vector<const Control*> controls{
        &AddCloseButton(dialog.header, "Close"),
        &AddButton(row, "Watch", {"smart_display", "Watch and double it"}),
        &AddRoundButton(row, "Help", {"help"}, {.size = {20, 20}}),
        &AddSlider(dialog.body, "Music", "music_note"),
        &AddSwitch(dialog.body, "Sound", {"volume_up", "Sound"})};
    dialog.root.Show();
    EXPECT_GT(story.Extent().y, 3 * story.Style().size) << "three lines, none shrunk";

    for (int width : {960, 1280, 1680}) {
        Screen::SetSize({width, 720});
        // Read again for each width, since a new screen size may move the panel.
        const Rect panel = Widget::FrameOf(*dialog.body.Parent()).OnScreen();
        std::vector<Rect> taken{story.GetWidget().ScreenRect()};
        for (const Control* control : controls) {
            SCOPED_TRACE(fmt::format("{} at {}", control->Self().Name(), width));
            const Widget& widget = control->GetWidget();
            EXPECT_GE(std::min(widget.Size().x, widget.Size().y), TouchSize);
            // The overlap equals the control's own rectangle only if the control lies wholly
            // inside the panel.
            EXPECT_EQ(panel.Overlap(widget.ScreenRect()), widget.ScreenRect());
            for (const Rect& other : taken) EXPECT_TRUE(other.Overlap(widget.ScreenRect()).IsEmpty());
            EXPECT_TRUE(Widgets::CanTouch(control->Self()));
            // Added after the checks, so a control is not compared with itself.
            taken.push_back(widget.ScreenRect());
        }
    }
}

TEST_F(Theme, KeysShowOnceOneIsPressedAndADialogTakesThemOver) {
    AddActionButton(hud, "Jump", {.icon = "upgrade", .key = "Space"}, {anchor::BottomRight, {-100, 100}});
    const Dialog pause = AddDialog(AddCanvas("Dialogs", Tier::Dialog), "Pause", "pause", "Paused");
    // Escape below hides the dialog through this binding, so it tests the close button's key too.
    AddCloseButton(pause.header, "Close").OnClick.Bind(pause.root, &Object::Hide);
    EXPECT_FALSE(Shows("Space"));
    Press("Space");
    EXPECT_TRUE(Controls::IsDown("Jump"));
    EXPECT_TRUE(Shows("Space"));

    pause.root.Show();
    Press("Space");
    EXPECT_FALSE(Controls::IsDown("Jump"));
    Press("Escape");
    EXPECT_FALSE(pause.root.IsShown());
}

TEST_F(Theme, TheTabsOfOneRowExcludeEachOther) {
    Object& row = AddRow(hud, "Tabs");
    Toggle& guns = AddTab(row, "Guns", {"gps_fixed", "Guns"});
    const Toggle& skins = AddTab(row, "Skins", {"palette", "Skins"});
    // Guns starts on, so that its going off can only come from the tap on Skins.
    guns.SetOn(true);
    Tap(skins.GetWidget().ScreenPosition());
    EXPECT_TRUE(skins.IsOn());
    EXPECT_FALSE(guns.IsOn());
}

TEST_F(Theme, AToastHidesItselfEachTimeEvenInAPause) {
    Object& toast = AddToast(hud, "Hint", "lightbulb", "Try the rope", 2);
    // With game time at a standstill, the toast has to count its two seconds by a clock that the
    // scale does not touch.
    Time::SetScale(0);
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_FALSE(toast.IsShown());
        toast.Show();
        Wait(1.9s);
        EXPECT_TRUE(Shows("Try the rope"));
        // 1.9 and 0.2 make 2.1 seconds, just past the toast's two. The check at the top of the
        // second round then sees that the first showing has ended.
        Wait(0.2s);
    }
}

}  // namespace
