#include "content/screens/theme.h"
#include "content/screens/theme/flourish.h"
#include "content/screens/tutorial/yard_parts.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

using namespace theme;

namespace {

// Every offer takes the top right corner, above the attacks' button; only one shows at a time.
constexpr Place Corner{anchor::TopRight, {-24, -24}};
constexpr float DialogWidth = 640;

Ref<Object> AddCornerButton(Object& screens, std::string name, const Face& face, Ref<Button>& button) {
    Button& added = AddButton(screens, std::move(name), face, Corner);
    added.Self().Hide();
    button = added;
    return added.Self();
}

void AddSkipClock(Object& screens, TutorialScreens& result) {
    Object& clock = AddPanel(screens, "timerTextBg", {anchor::TopRight, {-24, -24}, {220, TouchSize}});
    clock.Get<Image>()->BlocksTouches = false;
    Object& row = AddRow(clock, "Line", {.size = {Fill, Fill}}, 8);
    AddIcon(row, "hourglass_top", {.size = {30, 30}}, palette::Gold);
    AddCaption(row, "Words", "Skip in", {.size = {80, 30}});
    result.timerText =
        AddText(row, "TimerText", "", {.size = 26, .color = TextColor, .bold = true}, {.size = {48, 34}});
    clock.Hide();
    result.timerBg = clock;
}

// While the advert is asked for: a short piece of the bar runs to and fro.
Object& AddWaitBar(Object& body) {
    Object& wait = AddRow(body, "RewaredBar", {.size = {Fill, 40}}, 12);
    AddIcon(wait, "hourglass_top", {.size = {28, 28}}, palette::Gold);
    AddCaption(wait, "Words", "Getting the video ready", {.size = {260, 30}});
    Object& bar = AddBar(wait, "Bar", palette::Gold, {.size = {200, 14}});
    Widget& runner = FillOf(bar).GetWidget();
    runner.Span(Rect::Around(anchor::Center, {0.3f, 1}));
    runner.Add<Flourish>([](float seconds) { return Look{.shift = {70 * Wave(seconds, 1.6f), 0}}; });
    wait.Hide();
    return wait;
}

void AddWatchPanel(Object& dialogs, TutorialScreens& result) {
    const Dialog offer =
        AddDialog(dialogs, "WatchVideoPanal", "smart_display", "Skip the training?", DialogWidth);
    AddBody(offer.body, "Words", "Watch a short video to skip the training and go straight to the city.");
    result.waitBar = AddWaitBar(offer.body);
    Object& answers = AddRow(offer.body, "Answers");
    result.backFromWatch =
        AddButton(answers, "BackToCutscen", {"school", "Keep training", Kind::Secondary, "Escape"});
    result.watch = AddButton(answers, "WatchVideoSkip", {"smart_display", "Watch", Kind::Gold, "Return"});
    result.watchPanel = offer.root;
}

void AddNotAvailablePanel(Object& dialogs, TutorialScreens& result) {
    const Dialog panel = AddDialog(dialogs, "adNotAvaible", "wifi_off", "No video yet", DialogWidth);
    AddBody(panel.body, "Words", "No video is ready right now. Keep training, or try again in a moment.");
    Object& answers = AddRow(panel.body, "Answers");
    result.backFromNotAvailable =
        AddButton(answers, "BackToCutscen", {"school", "Keep training", Kind::Primary, "Return"});
    result.notAvailablePanel = panel.root;
}

}  // namespace

void AddYardSkips(Object& screens, Object& dialogs, TutorialScreens& result) {
    AddSkipClock(screens, result);
    result.tapToSkip = AddCornerButton(
        screens, "TapToSkip", {"touch_app", "Tap to skip", Kind::Secondary, "K"}, result.tapToSkipButton);
    result.skipButton = AddCornerButton(screens, "SkipTutorial", {"smart_display", "Skip", Kind::Gold, "K"},
                                        result.skipButtonButton);
    result.freeSkipButton = AddCornerButton(
        screens, "SkipTutorialFree", {"skip_next", "Skip training", Kind::Secondary, "K"}, result.freeSkip);
    AddWatchPanel(dialogs, result);
    AddNotAvailablePanel(dialogs, result);
}

// Letterbox bands while the cameras show the city's stations; the caption sits in the lower one and the way
// out in the upper one. Only those two take touches.
void AddTourCaption(Object& dialogs, TutorialScreens& result) {
    constexpr float Band = 120;
    Object& tour = AddWidget(dialogs, "InteractableTutorialObject").Self();
    for (const auto& [name, side] : {std::pair{"Top", anchor::Top}, std::pair{"Bottom", anchor::Bottom}}) {
        Object& band = AddWidget(tour, name).Dock(side, Band).Self();
        band.Add<Image>(palette::Ink.WithAlpha(0.85f)).BlocksTouches = false;
    }
    Object& line = AddRow(*tour.Find("Bottom"), "Line", {anchor::Center, {}, {900, Band - 20}}, 14);
    AddIcon(line, "travel_explore", {.size = {44, 44}}, palette::Cyan);
    result.tourText = AddBody(line, "InteractableTutorialDialogText", "", {.size = {Fill, 84}});
    result.skipTour = AddButton(*tour.Find("Top"), "SkipTour",
                                {"skip_next", "Skip tour", Kind::Secondary, "K"}, {anchor::Right, {-24, 0}});
    AddCaption(*tour.Find("Top"), "Title", "Around the city", {anchor::Left, {32, 0}, {400, 40}});
    tour.Hide();
    result.tourOverlay = tour;
}
