// What the coach says matches what the city's controls are: each lesson names the button as it is labelled
// and the key that it really has, and every line is spoken.
#include "content/scenes/tutorial/lesson_texts.h"

#include <set>

#include "content/screens/theme.h"
#include "platform/audio/audio_clip.h"
#include "platform/input/on_screen/hotkey.h"
#include "support/game_test.h"

namespace {

// Shares its name with the function that returns the lessons, which is why the tests call that one
// with a leading ::.
class LessonTexts : public GameTest {
protected:
    // Each name is looked up inside the one before it, from the roots of the scene.
    static Ref<Object> At(std::initializer_list<std::string_view> path) {
        // Stays empty only until the first name is found; a later miss returns at once, so an
        // empty value in the loop means that the roots are still to be searched.
        Ref<Object> found;
        for (std::string_view name : path) {
            if (!found) {
                for (Object* root : RootObjects())
                    if ((found = root->Name() == name ? Ref<Object>(*root) : root->Find(name))) break;
            } else {
                // Narrowing step by step matters because names repeat: there is a Jump under
                // RobotControls and another under JetRobotControls, and a Fan under both Attacks
                // and Transformation_btn.
                found = found->Find(name);
            }
            if (!found) return {};
        }
        return found;
    }
};

// The table ties a lesson to the control it teaches, and the key is read from that control's
// Hotkey. A changed key therefore fails here until the lesson's text follows.
TEST_F(LessonTexts, NameTheLabelAndTheKeyOfTheCitysControlForEachLesson) {
    struct Row {
        // An index into the lessons, counted from 0. The rows start at 2, since lessons 0 and 1
        // have no control to look up here.
        int lesson;
        std::initializer_list<std::string_view> control;
    };
    // The look pad and the stick have no label; their keys are the arrows and WASD everywhere.
    const Row rows[] = {
        {2, {"RobotControls", "Jump"}},
        {3, {"RobotControls", "Rope"}},
        {4, {"RobotControls", "Fire1"}},
        {5, {"RobotControls", "Attacks", "Fan", "SuperKick"}},
        {6, {"RobotControls", "Attacks", "Fan", "RodeSmash"}},
        {7, {"RobotControls", "Attacks", "Fan", "ThunderAttack"}},
        {8, {"RobotControls", "Attacks", "Fan", "LazerEye"}},
        {9, {"RobotControls", "Attacks", "Fan", "FireThrow"}},
        {10, {"Transformation_btn", "Fan", "Lirra"}},
        {11, {"LirraControls", "RunFast"}},
        {12, {"LirraControls", "Attack"}},
        {13, {"Transformation_btn", "Fan", "Car"}},
        {14, {"CarControls", "CarGas"}},
        {15, {"CarControls", "NextStation"}},
        {16, {"RobotControls", "Attacks", "Fan", "SharkAttack"}},
        {17, {"RobotControls", "Attacks", "Fan", "TornadoAttack"}},
        {18, {"RobotControls", "Attacks", "Fan", "AttractionAttackInput"}},
        {19, {"Transformation_btn", "Fan", "Eagle"}},
        {20, {"EagleControls", "I"}},
        {21, {"EagleControls", "FlyerFire"}},
        {22, {"RobotControls", "Attacks", "Fan", "RunAttack"}},
        {23, {"RobotControls", "Attacks", "Fan", "WeatherEffectInput"}},
        {24, {"RobotControls", "Attacks", "Fan", "RunMizzileAttackInput"}},
        {25, {"Transformation_btn", "Fan", "Jet robot"}},
        {26, {"JetRobotControls", "Jump"}},
        {27, {"JetRobotControls", "MeeleButton"}},
    };
    // The controls exist only once the scene is running, so this comes before the first lookup.
    Launch({.scene = "GamePlayMain"});
    for (const Row& row : rows) {
        const LessonText& lesson = ::LessonTexts()[row.lesson];
        SCOPED_TRACE(fmt::format("lesson {}: {}", row.lesson, lesson.text));
        const Ref<Object> control = At(row.control);
        ASSERT_TRUE(control) << "no such control in the city";
        ASSERT_TRUE(control->Get<Hotkey>());
        const std::string text = lesson.text;
        // With Space as the key, the text must contain ", or press Space," or ", or hold Space,".
        // The commas are part of the match, so the wording around the key has to keep them.
        EXPECT_THAT(text,
                    testing::ContainsRegex(", or (press|hold) " + control->Get<Hotkey>()->Key.Name() + ","));
        // A control without a label is checked for its key alone. With the label Jump, the text
        // must have "Jump, or", so the label stands right before the key's part.
        const std::string label = theme::LabelOf(*control).GetText();
        if (!label.empty()) {
            EXPECT_THAT(text, testing::HasSubstr(label + ", or"));
        }
    }
}

TEST_F(LessonTexts, AreShortAndEachIsSpokenWordForWordByAClipOfItsOwn) {
    // The views point into the lessons' own strings, so nothing is copied. insert reports false in
    // second when a voice is already there.
    std::set<std::string_view> voices;
    for (const LessonText& lesson : ::LessonTexts()) {
        SCOPED_TRACE(lesson.voice);
        EXPECT_TRUE(voices.insert(lesson.voice).second) << "two lessons share a voice";
        // size counts bytes, so a character outside ASCII uses up more than one of the 22, and
        // likewise of the 110 below.
        EXPECT_LE(std::string_view(lesson.heading).size(), 22u);
        EXPECT_LE(std::string_view(lesson.text).size(), 110u) << "more than the box's three lines";
        EXPECT_GE(lesson.stepTime, 1);
        EXPECT_LE(lesson.stepTime, 2);
        // The clip is looked up by the voice's name and must exist before its caption is compared.
        // The caption has to equal the text exactly, down to punctuation, or what is read and what
        // is heard drift apart.
        const AudioClip clip(lesson.voice);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip.Caption(), lesson.text);
    }
    // These lines have no lesson to be compared with, so it is enough that the clip exists and has
    // a caption.
    for (const char* line :
         {LessonsDoneVoice, "tutorial_welcome", "tour_cash_machine", "tour_food_stand", "tour_charger"}) {
        EXPECT_TRUE(AudioClip(line)) << line;
        EXPECT_FALSE(AudioClip(line).Caption().empty()) << line;
    }
}

}  // namespace
