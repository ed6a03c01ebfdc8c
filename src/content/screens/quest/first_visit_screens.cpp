/*
 * Builds the cards shown over the city on a first visit: a title, an objective banner, the tour's
 * caption and a gift notice. AddFirstVisit puts them on one canvas, and each builder leaves a
 * reference in the manager, through which the game reaches its card or text. The title and the
 * gift time themselves out, while the caption follows a flag that the manager holds.
 */
#include "content/screens/quest/quest_parts.h"
#include "content/screens/quest/shown_while.h"
#include "content/screens/theme.h"
#include "content/screens/theme/entrance.h"
#include "gameplay/components/deactive_delay_cash.h"
#include "gameplay/manager/game_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

using namespace theme;

namespace {

// The tour begins two and a half seconds after the title comes up.
constexpr float TitleSeconds = 2.4f;
constexpr float GiftSeconds = 3;

// The canvas group lets touches through the whole card, so a card over the play controls doesn't
// swallow them.
Object& AddThrough(Object& parent, std::string name, const Place& place) {
    Object& object = AddPlaced(parent, std::move(name), place);
    object.Add<CanvasGroup>().BlocksTouches = false;
    return object;
}

void AddTitle(Object& cards, GameManager& manager) {
    Object& title = AddThrough(cards, "StartScreen", {anchor::Center, {0, 90}, {900, 220}});
    Object& band = AddPlaced(title, "Band", {.size = {Fill, Fill}});
    Wear(band, skins::Panel());
    AddText(band, "Name", "Lirra Robot",
            {.size = 84,
             .color = palette::Gold,
             .bold = true,
             .wraps = false,
             .edge = TextEdge::Outline,
             .edgeColor = palette::Ink},
            {anchor::Top, {0, -22}, {Fill, 110}});
    AddBody(band, "Line", "The toy city needs its hero.", {anchor::Bottom, {0, 30}, {Fill, 0}});
    // Hidden first, so that the component keeps this time for every showing.
    title.Hide();
    // At 2.4 seconds the title leaves a tenth of a second before the tour starts at 2.5.
    title.Add<DeactiveDelayCash>().LifeTime = TitleSeconds;
    title.Add<Entrance>();
    manager.StartScreen = title;
}

void AddObjectiveBanner(Object& cards, GameManager& manager) {
    Object& banner = AddThrough(cards, "ObjectivePanal", {anchor::Top, {0, -160}, {760, 100}});
    Object& panel = AddPanel(banner, "Panel", {.size = {Fill, Fill}});
    panel.Get<Image>()->BlocksTouches = false;
    Object& line = AddRow(panel, "Line", {.size = {Fill, Fill}});
    AddIcon(line, "shield", {.size = {52, 52}}, palette::Gold);
    Object& words = AddColumn(line, "Words", {.size = {560, Fill}}, 2);
    AddCaption(words, "Heading", "Objective", {anchor::Left});
    AddHeading(words, "Goal", "Protect the city from the gang", {anchor::Left});
    // Unlike the title, the banner gets no lifetime, so once shown it stays until something hides
    // it.
    banner.Add<Entrance>();
    banner.Hide();
    manager.ObjectivePanal = banner;
}

// Over each shot of the tour, the words for what it shows; gone with the tour.
void AddTourCaption(Object& cards, GameManager& manager) {
    Object& caption = AddThrough(cards, "TourCaption", {anchor::Bottom, {0, 48}, {860, 104}});
    Object& panel = AddPanel(caption, "Panel", {.size = {Fill, Fill}});
    panel.Get<Image>()->BlocksTouches = false;
    Object& line = AddRow(panel, "Line", {.size = {Fill, Fill}});
    line.Get<Layout>()->Padding = {Inset, 0};
    AddIcon(line, "travel_explore", {.size = {44, 44}}, palette::Cyan);
    // The text starts empty; the words for each shot are set through this reference.
    manager.InteractableTutorialDialogText =
        AddBody(line, "InteractableTutorialDialogText", "", {.size = {Fill, 84}});
    caption.Hide();
    // The component sits on the canvas and not on the caption, so hiding the caption doesn't also
    // hide what has to bring it back.
    auto& follow = cards.Add<ShownWhile>();
    follow.target = caption;
    // The manager is looked up on each check, and a missing one counts as no tour, so the flag is
    // never read through null.
    follow.holds = [] { return GameManager::Instance && GameManager::Instance->InteractableTutorialPlaying; };
}

void AddGift(Object& cards, GameManager& manager) {
    // The 5000 is only wording, as no coins are paid here; a change to the gift must be made in
    // this text too. It hangs at the same point as the objective banner, 160 below the top, so the
    // two would overlap if shown together.
    manager.CoinsCollectPanal = AddToast(cards, "CoinsCollectPanal", skins::Coin(),
                                         "Agent Nova sent you 5000 coins. Spend them in the shop!",
                                         GiftSeconds, {anchor::Top, {0, -160}, {760, 72}});
}

}  // namespace

void AddFirstVisit(GameManager& manager) {
    Object& cards = AddCanvas("StoryCards", Tier::Banner);
    AddTitle(cards, manager);
    AddObjectiveBanner(cards, manager);
    AddTourCaption(cards, manager);
    AddGift(cards, manager);
}
