/*
 * Builds the consent screen in one pass: a column on the right half with the logo over a titled
 * panel, filled from top to bottom with the promises, the links and the two answers, and a round
 * button in the opposite corner. Nothing here keeps state or reacts to a press. The buttons are
 * bound to the manager's methods, so it has to outlive the canvas, which it also receives as
 * `TermsPanel`.
 */
#include "content/screens/launch/consent_panel.h"

#include "content/links.h"
#include "content/screens/logo.h"
#include "content/screens/theme.h"
#include "content/screens/theme/flourish.h"
#include "core/launch/href_manager.h"
#include "core/launch/user_consent_manager.h"
#include "platform/ui/link_text.h"

using namespace theme;

namespace {

constexpr float PanelWidth = 580;
constexpr float LogoWidth = 480;

struct Promise {
    const char* icon;
    Color color;
    const char* words;
};

// The words are broken by hand into two lines. At size 21 these need at least 42 of the 56 units
// that a promise's row is high; a third line would need 63 and run out of it.
constexpr Promise Promises[] = {
    {"campaign", palette::Gold,
     "<b>This game shows adverts.</b> Do you consent?\nFor now they are only tips about the game."},
    {"lock", palette::Cyan, "<b>Your progress and play statistics</b>\nstay on this machine."},
    {"sports_esports", palette::Lime, "<b>Either answer lets you play</b>\nthe whole game."},
};

void AddPromise(Object& panel, const Promise& promise) {
    constexpr float BadgeSize = 50;
    Object& line = AddRow(panel, "Promise", {.size = {Fill, 56}});
    Object& badge = AddPlaced(line, "Badge", {}, Vec2(BadgeSize));
    WearRound(badge, skins::Badge());
    AddIcon(badge, promise.icon, {.size = {28, 28}}, promise.color);
    AddText(line, "Words", promise.words, {.size = 21, .color = TextColor}, {anchor::Left, {}, Vec2(Fill)});
}

void AddLinks(Object& panel) {
    Object& card = AddCard(panel, "Small print", {.size = {Fill, TouchSize}});
    // The card is no higher than one touch target, so its padding goes to leave that height to the
    // links.
    card.Get<Layout>()->Padding = 0;
    Object& text = AddPlaced(card, "Links", {});
    text.Add<LinkText>(
        "Read our <b><color=#7DF6FF><link=terms>Terms of Use</link></color></b> and "
        "<b><color=#7DF6FF><link=privacy>Privacy Policy</link></color></b>",
        TextStyle{.size = 21, .color = QuietColor});
    // These names repeat the link ids in the text above; rename them in both places.
    text.Add<HrefManager>().hyperLinkDetails = {{"terms", links::TermsOfUse},
                                                {"privacy", links::PrivacyPolicy}};
}

void AddAnswers(Object& panel, UserConsentManager& manager) {
    // Both answers share one place, so neither button is larger than the other.
    const Place half{.size = {Fill, 70}};
    Object& row = AddRow(panel, "Answers");
    AddButton(row, "OnClickNo", {"close", "No, thanks", Kind::Secondary, "N"}, half)
        .OnClick.Bind(manager, &UserConsentManager::OnClickNo);
    AddButton(row, "OnClickYes", {"check", "I agree", Kind::Primary, "Return"}, half)
        .OnClick.Bind(manager, &UserConsentManager::OnClickYes);
}

}  // namespace

void AddConsentPanel(UserConsentManager& manager) {
    Object& canvas = AddCanvas("TermsPanel", Tier::Screen);
    canvas.Hide();
    manager.TermsPanel = canvas;

    // From the middle of the bottom edge to the top right corner, which stays the right half at
    // any canvas width.
    Object& rightHalf = AddWidget(canvas, "RightHalf").Span({anchor::Bottom, anchor::TopRight}).Self();
    Object& column = AddColumn(rightHalf, "Column", {.size = {PanelWidth, 0}}, 12);
    PopIn(AddLogo(column, {.size = {LogoWidth, 0}}));

    Object& panel = AddTitledPanel(column, "waving_hand", "Before you play", PanelWidth).body;
    panel.Get<LineLayout>()->Spacing = 10;
    for (const Promise& promise : Promises) AddPromise(panel, promise);
    AddLinks(panel);
    AddAnswers(panel, manager);

    AddRoundButton(canvas, "MoreGames", {"apps", "More games"}, {anchor::BottomLeft, {36, 36}})
        .OnClick.Bind(manager, &UserConsentManager::MoreGames, std::string(links::MoreGames));
}
