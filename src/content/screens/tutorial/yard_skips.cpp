/*
 * Builds the ways out of the training and of the closing tour, and stores each part that rules
 * must reach in the shared `TutorialScreens`. No click is bound here: the buttons only get their
 * looks, places and keys. The clock and corner buttons start hidden on one canvas, the advert's
 * panels go on the dialogs' canvas, and the tour gets a canvas of its own.
 */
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

// Gives out two handles to one button: the returned object is for showing and hiding it, and
// `button` is for binding its click.
Ref<Object> AddCornerButton(Object& screens, std::string name, const Face& face, Ref<Button>& button) {
    Button& added = AddButton(screens, std::move(name), face, Corner);
    added.Self().Hide();
    button = added;
    return added.Self();
}

void AddSkipClock(Object& screens, TutorialScreens& result) {
    // Repeats the anchor and offset of `Corner` with a size of its own, so the clock stands
    // exactly where the buttons do.
    Object& clock = AddPanel(screens, "timerTextBg", {anchor::TopRight, {-24, -24}, {220, TouchSize}});
    clock.Get<Image>()->BlocksTouches = false;
    Object& row = AddRow(clock, "Line", {.size = {Fill, Fill}}, 8);
    AddIcon(row, "hourglass_top", {.size = {30, 30}}, palette::Gold);
    AddCaption(row, "Words", "Skip in", {.size = {80, 30}});
    // Starts empty and is filled through `result.timerText`.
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
    // The piece takes 0.3 of the bar's 200 units, that is 60, which leaves 70 free on each side.
    // The shift below is scaled by the same 70, so the bar's width, this share and that number
    // must change together.
    runner.Span(Rect::Around(anchor::Center, {0.3f, 1}));
    runner.Add<Flourish>([](float seconds) { return Look{.shift = {70 * Wave(seconds, 1.6f), 0}}; });
    wait.Hide();
    return wait;
}

void AddWatchPanel(Object& dialogs, TutorialScreens& result) {
    const Dialog offer =
        AddDialog(dialogs, "WatchVideoPanal", "smart_display", "Skip the training?", DialogWidth);
    AddBody(offer.body, "Words", "Watch a short video to skip the training and go straight to the city.");
    // Lies inside the offer, between its words and its answers, so it goes when the panel is
    // hidden, and is shown separately while waiting.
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
    // Shares its object name with the offer's way back, so tell the two apart by their fields in
    // `result`, not by name. As the only answer here it takes Return, which in the offer belongs
    // to watching.
    result.backFromNotAvailable =
        AddButton(answers, "BackToCutscen", {"school", "Keep training", Kind::Primary, "Return"});
    result.notAvailablePanel = panel.root;
}

}  // namespace

void AddYardSkips(Object& screens, Object& dialogs, TutorialScreens& result) {
    AddSkipClock(screens, result);
    // All three buttons answer to K as well as sharing the corner, so showing two at once would
    // put one key on both.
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
// out in the upper one. It is a canvas of its own, since the tour hides the rest of the yard's interface.
void AddTourCaption(TutorialScreens& result) {
    constexpr float Band = 120;
    Object& tour = AddCanvas("InteractableTutorialObject", Tier::Banner);
    Object& top = AddWidget(tour, "Top").Dock(anchor::Top, Band).Self();
    Object& bottom = AddWidget(tour, "Bottom").Dock(anchor::Bottom, Band).Self();
    // The bands only darken the picture; touches pass through them, and the skip button on the
    // upper one takes its own.
    for (Object* band : {&top, &bottom}) band->Add<Image>(palette::Ink).BlocksTouches = false;

    Object& title = AddRow(top, "Title", {anchor::Left, {32, 0}, {420, 48}}, 12);
    AddIcon(title, "travel_explore", {.size = {36, 36}}, palette::Cyan);
    AddHeading(title, "Words", "Around the city", {.size = {200, 40}});
    result.skipTour = AddButton(top, "SkipTour", {"skip_next", "Skip tour", Kind::Secondary, "K"},
                                {anchor::Right, {-24, 0}});
    // The caption gets 96 of the lower band's 120 units, which leaves 12 clear above and below.
    result.tourText = AddText(bottom, "InteractableTutorialDialogText", "",
                              {.size = 28, .color = TextColor, .align = anchor::Center, .leastSize = 18},
                              {anchor::Center, {}, {1000, Band - 24}});
    // Hiding the canvas hides both bands, the caption and the button, so the rules need just this
    // one object to start or end the tour's display.
    tour.Hide();
    result.tourOverlay = tour;
}
