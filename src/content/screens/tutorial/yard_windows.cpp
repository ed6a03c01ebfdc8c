/*
 * Builds the training yard's pause button and panel, the window that opens the lessons and the one
 * that closes them. Each builder adds its objects under a parent that it is given and leaves
 * references in the shared `TutorialScreens`, through which the caller reaches them afterwards.
 * Only the start window gets a `Show` here, and only its button gets a handler; the other buttons
 * are just stored in the result.
 */
#include "content/screens/theme.h"
#include "content/screens/tutorial/yard_parts.h"
#include "platform/ui/button.h"

using namespace theme;

namespace {

constexpr Place PausePlace{anchor::TopLeft, {24, -24}, {80, 80}};
constexpr float WindowWidth = 680;
constexpr float BigStar = 64;

void AddStartWindow(Object& dialogs, TutorialScreens& result) {
    const Dialog window = AddDialog(dialogs, "TutorialStartWindow", "school", "Training yard", WindowWidth);
    AddBody(window.body, "Words",
            "Before the city, learn your moves here: look, run, jump, rope, fight and change form, one "
            "control at a time.");
    Object& lessons = AddRow(window.body, "Forms", {.size = {Fill, 72}}, 28);
    // The icon's name also names its disc, so two lessons with the same icon would give two
    // children of one name. Five discs of 64 take 320 of the window's 680 before any spacing,
    // which leaves room for a few more.
    for (const char* icon : {"smart_toy", "bolt", "directions_car", "flight", "rocket_launch"}) {
        Object& disc = AddPlaced(lessons, icon, {.size = {64, 64}});
        WearRound(disc, skins::Badge(), palette::Teal.Shaded(0.6f));
        AddIcon(disc, icon, {anchor::Center, {}, {40, 40}}, palette::Cyan);
    }
    // The count is plain text and has to be changed by hand when lessons are added or dropped.
    AddCaption(window.body, "Time", "28 short lessons, a few minutes in all.");
    Object& answers = AddRow(window.body, "Answers");
    Button& start = AddButton(answers, "StartTutorial",
                              {"play_arrow", "Start training", Kind::Primary, "Return"}, {.size = {360, 88}});
    // The lessons open a few seconds after the press; meanwhile the button says so and takes no more.
    const Ref<Button> pressed = start;
    // The press comes long after this function has returned, so the handler keeps its own `Ref` to
    // the button by value.
    start.OnClick.Bind(start, [pressed] {
        LabelOf(pressed->Self()).SetText("Get ready");
        pressed->SetInteractable(false);
    });
    result.startWindow = window.root;
    result.startButton = start;
    window.root.Show();
}

void AddEndWindow(Object& dialogs, TutorialScreens& result) {
    const Dialog window =
        AddDialog(dialogs, "TutorialEndWindow", "emoji_events", "Training complete", WindowWidth);
    // The row is 8 higher than the stars that it holds: 72 for stars of 64.
    Object& stars = AddRow(window.body, "Stars", {.size = {Fill, BigStar + 8}}, 12);
    for (int i = 0; i < 5; ++i) AddStar(stars, "Star" + std::to_string(i), true, BigStar);
    AddBody(window.body, "Words", "You know every control. Now the city needs its hero.");
    Object& answers = AddRow(window.body, "Answers");
    result.endButton = AddButton(
        answers, "Continue", {"location_city", "To the city", Kind::Primary, "Return"}, {.size = {320, 80}});
    result.endWindow = window.root;
}

void AddPausePanel(Object& screens, Object& dialogs, TutorialScreens& result) {
    Button& pause = AddRoundButton(screens, "PauseButton", {.icon = "pause", .key = "Escape"}, PausePlace);
    // The one button is stored twice, as the `Button` component and as the object that carries it.
    result.pause = pause;
    result.pauseButton = pause.Self();

    const Dialog panel = AddDialog(dialogs, "PausePanel", "pause", "Paused", WindowWidth);
    AddBody(panel.body, "Words", "The training waits for you.");
    Object& answers = AddRow(panel.body, "Answers");
    result.home = AddButton(answers, "Home", {"home", "Menu", Kind::Secondary, "H"});
    result.restart = AddButton(answers, "Restart", {"replay", "Start over", Kind::Secondary, "R"});
    // Escape is the pause button's key too, so the same key serves for stopping and for going on.
    result.resume = AddButton(answers, "Resume", {"play_arrow", "Resume", Kind::Primary, "Escape"});
    result.pausePanel = panel.root;
}

}  // namespace

void AddYardWindows(Object& screens, Object& windows, Object& dialogs, TutorialScreens& result) {
    AddPausePanel(screens, dialogs, result);
    // This window and the end window go under `windows`, although their builders call that
    // parameter `dialogs`. Only the pause panel goes under the real `dialogs`.
    AddStartWindow(windows, result);
    AddEndWindow(windows, result);
}
