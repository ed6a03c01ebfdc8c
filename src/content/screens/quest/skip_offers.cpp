#include "content/screens/quest/quest_parts.h"
#include "content/screens/theme.h"
#include "gameplay/manager/game_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

using namespace theme;

namespace {

// Every offer takes the same corner, in the letterbox under the subtitles; only one shows at a time.
constexpr Place Corner{anchor::BottomRight, {-40, 20}};

Ref<Object> AddSkip(Object& screens, std::string name, const Face& face, GameManager& manager,
                    const Place& place = Corner) {
    Button& skip = AddButton(screens, std::move(name), face, place);
    skip.OnClick.Bind(manager, &GameManager::OnSkipButtonClick);
    skip.Self().Hide();
    return skip.Self();
}

// The whole picture is the button; its words sit in the corner.
void AddTapToSkip(Object& screens, GameManager& manager) {
    Object& tap = AddWidget(screens, "TapToSkip_btn").CoverCanvas().Self();
    tap.Add<Image>(colors::Clear);
    tap.Add<Button>().OnClick.Bind(manager, &GameManager::OnSkipButtonClick);
    GiveKey(tap, "Return", anchor::BottomRight, {-120, 96});
    AddChip(tap, "Hint", "touch_app", "Tap to skip", {anchor::BottomRight, {-40, 40}, {220, 52}});
    tap.Hide();
    manager.TapToSkip_btn = tap;
}

// Counts down before a skip is offered.
void AddSkipClock(Object& screens, GameManager& manager) {
    Object& clock =
        AddChip(screens, "timerTextBg", "hourglass_top", "", {anchor::BottomRight, {-40, 48}, {300, 52}});
    manager.TimerText = LabelOf(clock);
    clock.Hide();
    manager.timerTextBg = clock;
}

// The offer to watch a video for the skip, over a paused cut scene.
void AddWatchVideo(Object& dialogs, GameManager& manager) {
    const Dialog offer = AddDialog(dialogs, "WatchVideoPanal", "smart_display", "Skip the cut scene?", 620);
    AddBody(offer.body, "Words", "Watch a short video and go straight to the fight.");
    Object& notReady = AddRow(offer.body, "adNotAvaible", {.size = {Fill, 40}}, 8);
    AddIcon(notReady, "wifi_off", {.size = {28, 28}}, palette::Orange);
    AddCaption(notReady, "Words", "No video is ready yet. Try again in a moment, or keep watching.",
               {.size = {480, 0}});
    notReady.Hide();
    manager.adNotAvaible = notReady;
    Object& answers = AddRow(offer.body, "Answers");
    AddButton(answers, "BackToCutscen", {"movie", "Keep watching", Kind::Secondary, "Escape"})
        .OnClick.Bind(manager, &GameManager::BackToCutscen);
    AddButton(answers, "SkipButtonLogic", {"smart_display", "Watch", Kind::Gold, "Return"})
        .OnClick.Bind(manager, &GameManager::SkipButtonLogic);
    manager.WatchVideoPanal = offer.root;
}

// The panther's arrival has offers of its own, in the same corner; its scene binds them and adds the offer
// of a video.
void AddPantherSkips(Object& screens, GameManager& manager) {
    const auto plain = [&](std::string name, const Face& face) {
        Button& button = AddButton(screens, std::move(name), face, Corner);
        button.Self().Hide();
        return Ref<Object>(button.Self());
    };
    manager.skipPanterCutsenBtn = plain("skipPanterCutsenBtn", {"skip_next", "Skip", Kind::Secondary, "K"});
    manager.skipPanterCusenBtn_withad =
        plain("SkipPantherAdvert", {"smart_display", "Skip", Kind::Gold, "K"});
    manager.skipPanterCusenBtn_withoutad =
        plain("SkipPantherFree", {"skip_next", "Skip", Kind::Secondary, "K"});
}

}  // namespace

// On the dialogs' canvas, since a cut scene's letterbox is drawn over the screens' and would cut them off.
void AddSkipOffers(Object& dialogs, GameManager& manager) {
    AddTapToSkip(dialogs, manager);
    manager.Skip_btn = AddSkip(dialogs, "Skip_btn", {"smart_display", "Skip", Kind::Gold, "K"}, manager);
    manager.SkipWithout_Ad =
        AddSkip(dialogs, "SkipWithout_Ad", {"skip_next", "Skip", Kind::Secondary, "K"}, manager);
    AddSkipClock(dialogs, manager);
    AddPantherSkips(dialogs, manager);
    AddWatchVideo(dialogs, manager);
}
