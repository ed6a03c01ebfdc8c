/*
 * Builds four widgets on two canvases under the advert facade's own object and stores each in a
 * field of the facade, which is how the facade reaches them later. The bar lies on the banner
 * tier, while the reward dialog and both full-screen curtains share the advert tier. Nothing here
 * decides when an advert runs. The bar and the curtains are hidden as soon as they are built, so
 * they stay unseen until something shows them.
 */
#include "content/screens/adverts/advert_screens.h"

#include "content/screens/adverts/house_cards.h"
#include "content/screens/theme.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/adverts/rewarded_inter_panel.h"

using namespace theme;

namespace {

// Only a shade round the strip, since it is up for a moment even when no banner comes.
Object& AddBannerBar(Object& canvas) {
    constexpr float Rim = 4;
    // The bar is wider and taller than the strip by 8, and its offset is 4 less than the strip's
    // inset, so a rim of 4 shows on every side.
    Object& bar =
        AddPlaced(canvas, "TopBannerBar", {anchor::Top, {0, Rim - StripInset}, StripSize + 2 * Rim});
    Wear(bar, skins::Groove(), colors::White.WithAlpha(0.35f));
    bar.Hide();
    return bar;
}

Object& AddCurtain(Object& canvas, std::string name, const Symbol& symbol, std::string_view words) {
    Object& curtain = AddBackdrop(canvas, std::move(name));
    curtain.Get<Image>()->SetColor(palette::Ink);
    AddIcon(curtain, symbol, {anchor::Center, {0, 36}, {88, 88}}, palette::Cyan);
    AddHeading(curtain, "Words", words, {anchor::Center, {0, -44}});
    curtain.Hide();
    return curtain;
}

// Both texts start empty because the panel component holds them and writes them at run time; only
// the title and the button have fixed words.
RewardedInterPanel& AddRewardPanel(Object& canvas) {
    const Dialog dialog = AddDialog(canvas, "RewardPanel", "redeem", "A reward is coming");
    auto& panel = dialog.root.Add<RewardedInterPanel>();
    Object& prize = AddCard(dialog.body, "Prize", {.size = {Fill, 112}});
    AddIcon(prize, "emoji_events", {.size = {72, 72}}, palette::Gold);
    panel.RewardMsg = AddHeading(prize, "RewardMsg", "", {anchor::Left, {}, {Fill, Fill}});
    panel.msg = AddText(dialog.body, "Countdown", "", {.size = 30, .color = palette::Cyan, .bold = true});
    AddAnswer(dialog.body, "Nothanks", {"close", "No thanks", Kind::Secondary, "Escape"})
        .OnClick.Bind(panel, &RewardedInterPanel::Nothanks);
    return panel;
}

}  // namespace

void AddAdvertScreens(AdsManagerWrapper& ads) {
    ads.TopBannerBar = AddBannerBar(AddCanvas(ads.Self(), "BannerScreen", Tier::Banner));

    // House cards share its tier; being built later, they lie over it.
    Object& canvas = AddCanvas(ads.Self(), "AdvertScreen", Tier::Advert);
    ads.RewardPanel = AddRewardPanel(canvas);
    ads.bg = AddCurtain(canvas, "InterstitialBackdrop", "local_cafe", "A short break");
    ads.bgAO = AddCurtain(canvas, "AppOpenBackdrop", "waving_hand", "Welcome back");
}
