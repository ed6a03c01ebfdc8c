// The break's windows, the quest end's countdown, the 3-2-1 panel and the way back after an advert.
#include "content/screens/rewards/reward_screens.h"
#include "content/screens/theme.h"
#include "frontend/adverts/ad_manager.h"

using namespace theme;

namespace {

constexpr float WindowWidth = 620;
// Y grows upwards, so -120 puts the panel below the top edge. The 360 width holds the row's 44
// icon and 240 heading, 284 together, with room left for the gap between them.
constexpr Place CountDownPlace{anchor::Top, {0, -120}, {360, 84}};

// The backdrop is hidden as soon as it is made, so nothing shows until `WaitingForAdWindow` is
// switched on. `timeText` is kept as well, so the heading can change without a search by name.
void AddWaitingWindow(Object& canvas, AdManager& ads) {
    Object& window = AddBackdrop(canvas, "WaitingForAdWindow");
    window.Hide();
    Object& panel = AddPanel(window, "Panel", {anchor::Center, {}, {520, 220}});
    AddIcon(panel, "hourglass_top", {anchor::Top, {0, -28}, {72, 72}}, palette::Cyan);
    ads.timeText = AddHeading(panel, "timeText", "SHOWING AD", {anchor::Center, {0, -22}});
    AddCaption(panel, "Words", "The city waits for you.", {anchor::Bottom, {0, 30}});
    ads.WaitingForAdWindow = window;
}

// The button calls the manager instead of hiding the window itself, so whatever has to follow the
// missing advert belongs in `NoAdsToDisplayBack`.
void AddNoAdvertWindow(Object& canvas, AdManager& ads) {
    const Dialog none =
        AddDialog(canvas, "NoAdToDisplayWindow", "tv_off", "No advert right now", WindowWidth);
    AddBody(none.body, "Words", "There is nothing to show this time. Back to the streets!");
    AddAnswer(none.body, "NoAdsToDisplayBack", {"play_arrow", "Keep playing", Kind::Primary, "Return"})
        .OnClick.Bind(ads, &AdManager::NoAdsToDisplayBack);
    ads.NoAdToDisplayWindow = none.root;
}

// As with the window for no advert, the answer goes to the manager, and closing this dialog is not
// done here.
void AddTapToContinue(Object& canvas, AdManager& ads) {
    const Dialog tap = AddDialog(canvas, "TapToContinueWindow", "sports_score", "Well done", WindowWidth);
    AddBody(tap.body, "Words", "Your reward is safe. Ready for more?");
    AddAnswer(tap.body, "TapToContinue", {"play_arrow", "Continue", Kind::Primary, "Return"})
        .OnClick.Bind(ads, &AdManager::TapToContinue);
    ads.TapToContinueWindow = tap.root;
}

// The quest end fills in the seconds.
void AddCountDown(Object& canvas, AdManager& ads) {
    // Two references go to the manager: the panel, to show or hide the whole countdown, and the
    // heading inside it, to rewrite the words. "Advert in 3" is only the text it starts with.
    Object& countDown = AddPanel(canvas, "CountDownText", CountDownPlace);
    countDown.Hide();
    Object& row = AddRow(countDown, "Row", {anchor::Center});
    AddIcon(row, "smart_display", {.size = {44, 44}}, palette::Gold);
    ads.showingAdText = AddHeading(row, "showingAdText", "Advert in 3", {.size = {240, 0}});
    ads.CountDownText = countDown;
}

// The caption is fixed and only the large number has a reference of its own, so a count from 3 to
// 1 needs to write just the digit.
void AddThreeTwoOne(Object& canvas, AdManager& ads) {
    Object& panel = AddBackdrop(canvas, "RewardedInterstialAdPanel");
    panel.Hide();
    Object& disc = AddPanel(panel, "Disc", {anchor::Center, {}, {260, 260}});
    AddCaption(disc, "Words", "Your reward starts in", {anchor::Top, {0, -26}});
    ads.RewardedInterstialAdPanelText =
        AddText(disc, "RewardedInterstialAdPanelText", "3",
                {.size = 120, .color = palette::Gold, .bold = true}, {anchor::Center, {0, -14}});
    ads.RewardedInterstialAdPanel = panel;
}

// This dialog closes itself: its button is bound to `Hide` on its own root and no manager method
// runs. Anything that must happen on the way back needs another binding.
void AddBackToGameplay(Object& canvas, AdManager& ads) {
    const Dialog back =
        AddDialog(canvas, "BackToGameplayPanel", "location_city", "Thanks for watching", WindowWidth);
    AddBody(back.body, "Words", "The city is where you left it.");
    AddAnswer(back.body, "BackToGameplay", {"play_arrow", "Back to the city", Kind::Primary, "Return"})
        .OnClick.Bind(back.root, &Object::Hide);
    ads.BackToGameplayPanel = back.root;
}

}  // namespace

// Each builder fills its own fields of `ads` and reads none set by another, so all of these fields
// are ready once this returns.
void AddAdvertBreak(Object& canvas, AdManager& ads) {
    AddCountDown(canvas, ads);
    AddTapToContinue(canvas, ads);
    AddBackToGameplay(canvas, ads);
    AddThreeTwoOne(canvas, ads);
    AddNoAdvertWindow(canvas, ads);
    AddWaitingWindow(canvas, ads);
}
