// The yard's screens for the eye, each as its rules show it, at 16:9, 4:3 and 21:9, over a plain sky and
// field with the city's thumb controls.
#include "content/scenes/tutorial/lesson_texts.h"
#include "platform/input/input.h"
#include "platform/render/png.h"
#include "platform/ui/image.h"
#include "support/sheets.h"
#include "yard_fixture.h"

namespace {

// Draws pictures to be looked at and checks nothing, so its test is disabled in ordinary runs.
// Screens and controls come from YardFixture; the states are set by hand, without the lessons' own
// flow.
class YardScreenSheets : public YardFixture {
protected:
    YardScreenSheets() {
        // Under the controls, on their own canvas.
        Object& scenery = AddWidget(controls, "Scenery").CoverCanvas().Self();
        // Index 0 puts the scenery before its siblings, and those are drawn over it.
        scenery.SetSiblingIndex(0);
        // A picture that covers the canvas could otherwise take the touches meant for what is
        // around it; the field below gets the same setting.
        scenery.Add<Image>(palette::Sky).BlocksTouches = false;
        AddWidget(scenery, "Field").Dock(anchor::Bottom, 330).Add<Image>(palette::Mint).BlocksTouches = false;
        // Key caps show once a key has been pressed, as at a keyboard.
        input_queue::AddKey("Left Shift", true);
        // Press and release fall in separate steps, so that the key is seen held for one of them.
        Step();
        input_queue::AddKey("Left Shift", false);
        Step();
    }

    // Fills the lesson box as at a given progress, from 0 to 1. The box stays up for later
    // pictures until it is hidden.
    void Lesson(int index, float progress) {
        const LessonText& lesson = LessonTexts()[index];
        screens.heading->SetText(lesson.heading);
        screens.text->SetText(lesson.text);
        screens.progress->SetValue(progress);
        screens.percentage->SetText(fmt::format("{:.0f}%", progress * 100));
        // A star lights only above its mark: 0.4 gives 40, which passes 20 and 30, so two of the
        // five are lit.
        for (int i = 0; i < 5; ++i)
            screens.stars[i]->SetActive(progress * 100 > std::array{20, 30, 50, 70, 90}[i]);
        screens.box->Show();
    }

    // Writes one picture per size, such as lesson-at-40-1280x720.png. The last size stays set
    // afterwards, and the next Save sets its own. The wait follows the change of size, so the
    // layout has time to adapt before it is drawn.
    void Save(const std::string& name) {
        for (const IVec2& size : {IVec2{1280, 720}, IVec2{960, 720}, IVec2{1680, 720}}) {
            Screen::SetSize(size);
            Wait(0.6s);
            TakePicture(Widgets::BuildOverlay());
            SavePng(picture, SheetFolder("YARD_SCREEN_SHEETS", "yard-screen-sheets") /
                                 fmt::format("{}-{}x{}.png", name, size.x, size.y));
        }
    }
};

TEST_F(YardScreenSheets, DISABLED_EachScreen) {
    screens.startWindow->Show();
    Save("start-window");
    screens.startWindow->Hide();

    Lesson(6, 0.4f);
    // The pointer is tied to the RodeSmash button, which is why the fan that holds the attacks is
    // opened before the picture.
    Object& pointer = AddLessonPointer(canvas, Widget::Of(attacks.Find("RodeSmash")->Self()));
    attacks.groundFan->Show();
    pointer.Show();
    screens.freeSkipButton->Show();
    Save("lesson-at-40");
    pointer.Hide();
    attacks.groundFan->Hide();

    // The progress follows the lesson's place among 27: 10 / 27 is about 0.37, shown as 37%.
    Lesson(10, 0.37f);
    play.formSwitcher->Find("Fan")->Show();
    screens.hintText->SetText("Walk into the gold ring to take the coins.");
    screens.hintWindow->Show();
    screens.freeSkipButton->Hide();
    screens.timerText->SetText(" 7");
    screens.timerBg->Show();
    Save("lesson-forms-hint-countdown");
    play.formSwitcher->Find("Fan")->Hide();
    screens.timerBg->Hide();

    // The forms' own controls, which the lessons of the second half show.
    robot.root->Hide();
    // Pairs a form with a lesson that uses its controls. Lesson 11 of 27 gives 41% and two stars;
    // lesson 27 gives 100% and all five.
    for (const auto& [form, lesson] :
         {std::pair{otherForms[0], 11}, {otherForms[1], 15}, {otherForms[2], 20}, {otherForms[3], 27}}) {
        form->Show();
        Lesson(lesson, lesson / 27.f);
        Save("lesson-" + form->Name());
        form->Hide();
    }
    // Brought back because the pictures from here on show the robot's controls again.
    robot.root->Show();
    screens.hintWindow->Hide();

    Lesson(2, 0.07f);
    screens.tapToSkip->Show();
    Save("lesson-tap-to-skip");
    screens.tapToSkip->Hide();
    screens.skipButton->Show();
    Save("lesson-skip-advert");

    screens.watchPanel->Show();
    Save("watch-panel");
    screens.waitBar->Show();
    Save("watch-panel-waiting");
    screens.watchPanel->Hide();
    screens.notAvailablePanel->Show();
    Save("not-available");
    screens.notAvailablePanel->Hide();

    screens.pausePanel->Show();
    Save("pause-panel");
    screens.pausePanel->Hide();

    // The lesson box has been up since the first lesson and would otherwise stand in the fade and
    // all that follows.
    screens.box->Hide();
    screens.fade->Show();
    Wait(0.3s);
    Save("fade");

    // The tour is drawn without the thumb controls; they return before the end window.
    controls.Hide();
    screens.tourText->SetText("Cash machines pay out coins. Walk up to one to take them.");
    screens.tourOverlay->Show();
    Save("tour");
    screens.tourOverlay->Hide();
    controls.Show();

    screens.endWindow->Show();
    Save("end-window");
}

}  // namespace
