// The rating panel: five stars that light up to the one tapped, a way to say "later", and the close cross.
#include <fmt/core.h>

#include "content/screens/rewards/reward_screens.h"
#include "content/screens/theme.h"
#include "frontend/adverts/ad_manager.h"
#include "frontend/rating/rate_us_now.h"

using namespace theme;

namespace {

constexpr float PanelWidth = 640;
constexpr float StarSize = 84;

}  // namespace

// The rules live beside the panel, on the manager's object, since they go on after the panel hides.
void AddRatingPanel(Object& canvas, AdManager& ads) {
    auto& rating = ads.Self().Add<RateUsNow>();
    const Dialog panel = AddDialog(canvas, "rateus", "thumb_up", "Enjoying Lirra Robot?", PanelWidth);
    AddCloseButton(panel.header, "close").OnClick.Bind(rating, &RateUsNow::close);
    AddBody(panel.body, "Words", "Tap a star to tell us how you like the game.");

    Object& stars = AddRow(panel.body, "Stars", {.size = {Fill, StarSize + 8}});
    for (int star = 1; star <= RateUsNow::StarCount; ++star) {
        const std::string number = std::to_string(star);
        Button& button =
            AddRoundButton(stars, "Star" + number, {"star_border", "", Kind::Secondary, number.c_str()},
                           {.size = Vec2(StarSize)});
        button.OnClick.Bind(rating, &RateUsNow::InAppReviewRequest, star);
        Object& lit = AddPlaced(button.Self(), "Lit", {anchor::Center, {}, Vec2(StarSize * 0.7f)});
        AddIcon(lit, "star", {.size = Vec2(StarSize * 0.7f)}, palette::Gold);
        lit.Hide();
        rating.Stars.push_back(lit);
    }

    Object& later = AddRow(panel.body, "Later");
    AddButton(later, "Maybe later", {"schedule", "Maybe later", Kind::Secondary, "L"})
        .OnClick.Bind(rating, &RateUsNow::close);
    rating.CloseStarPanel = later;
    ads.rateus = panel.root;
}
