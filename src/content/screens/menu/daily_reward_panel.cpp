// Seven cards in a row, one for each day of the week: coins for the first five, a robot and a car for the
// last two. Today's glows gold over the claim button; the days already claimed wear a tick.
#include "content/screens/menu/daily_reward_panel.h"

#include <cctype>

#include <fmt/core.h>

#include "content/models/characters/robot.h"
#include "content/models/vehicles/car.h"
#include "content/screens/theme.h"
#include "content/screens/theme/sunburst.h"
#include "core/utilities/event_relays.h"
#include "frontend/economy/daily_reward_prizes.h"
#include "frontend/economy/reward_panel.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/audio/audio.h"
#include "platform/kits/daily_reward/daily_reward.h"
#include "platform/render/model.h"
#include "platform/render/portrait.h"

using namespace theme;

namespace {

constexpr float PanelWidth = 1120;
constexpr Vec2 CardSize{136, 206};
constexpr float PictureSize = 84;
constexpr float BadgeClearance = 48;
constexpr float TickSize = 56;
constexpr float PopupPictureSize = 150;
constexpr float PopupSeconds = 0.25f;
constexpr IVec2 RenderSize{256, 256};

// Prize models are the carousels' third robot and car: a robot in night colours and a red car.
constexpr Livery NightLivery{palette::Ink, palette::Violet, palette::Cyan, palette::Steel, palette::Cyan};

Template Still(ModelData model) {
    return [model](Object& subject) { subject.Add<Model>(model); };
}

std::vector<DailyPrize> Prizes(Object& owner) {
    std::vector<DailyPrize> prizes;
    for (const int coins : DailyRewardPrizes::Coins) prizes.push_back({"Coins", coins, skins::Coin()});
    prizes.push_back({"a new robot", 0,
                      Sprite(AddPortrait(owner, Still(models::Robot(NightLivery)), {.size = RenderSize}))});
    prizes.push_back(
        {"a new car", 0,
         Sprite(AddPortrait(owner, Still(models::Car(palette::Red)), {.size = RenderSize, .yaw = -35}))});
    return prizes;
}

// A count, or the thing itself: "a new robot" reads "Robot".
std::string AmountOf(const DailyPrize& prize) {
    if (prize.amount > 0) return std::to_string(prize.amount);
    std::string thing = prize.unit.substr(prize.unit.rfind(' ') + 1);
    thing[0] = static_cast<char>(std::toupper(thing[0]));
    return thing;
}

DailyCard AddDay(Object& row, int day, const DailyPrize& prize) {
    Object& card = AddPlaced(row, fmt::format("Day{}", day), {.size = CardSize});
    Object& glow = AddPlaced(card, "Today", {anchor::Center, {}, CardSize + 12.f});
    Wear(glow, skins::Slab(Kind::Gold));
    AddSunburst(glow, palette::Gold.WithAlpha(0.45f), {.size = Vec2(CardSize.x * 1.4f)});
    // On a dark backing, so that today's gold frames the card rather than shows through it.
    Object& face = AddPlaced(card, "Face", {anchor::Center, {}, CardSize});
    Wear(face, skins::Panel());
    Wear(AddPlaced(face, "Patch", {anchor::Center, {}, CardSize}), skins::Card());
    AddCaption(face, "DayName", fmt::format("Day {}", day), {anchor::Top, {0, -12}, {CardSize.x, 0}});
    const bool isIcon = prize.amount > 0;
    AddIcon(face, prize.picture, {anchor::Center, {0, 6}, Vec2(isIcon ? PictureSize : CardSize.x - 12)},
            colors::White);
    AddHeading(face, "Amount", AmountOf(prize), {anchor::Bottom, {0, 12}, {CardSize.x - 8, 0}});
    Object& claimed = AddPlaced(card, "Claimed", {anchor::Center, {}, CardSize});
    claimed.Add<Image>(palette::Ink.WithAlpha(0.55f));
    AddIcon(claimed, "check_circle", {anchor::Center, {}, Vec2(TickSize)}, palette::Lime);
    claimed.Hide();
    glow.Hide();
    return {glow, claimed};
}

AnimatorControllerPtr PopupMotion() {
    static const AnimatorControllerPtr motion =
        ControllerBuilder()
            .State("OpenPanel", Clip::Once(PopupSeconds).Scale("Panel", {{0, Vec3(0.6f)}, {1, Vec3(1)}}))
            .State("ClosePanel", Clip::Once(PopupSeconds)
                                     .Scale("Panel", {{0, Vec3(1)}, {1, Vec3(0.6f)}})
                                     .Raise(PopupSeconds, "PanelClosed"))
            .Build();
    return motion;
}

void AddPopup(Object& canvas, DailyRewardPrizes& prizes) {
    const Dialog popup = AddDialog(canvas, "RewardPopup", "celebration", "Daily reward", 560);
    Object& stage = AddPlaced(popup.body, "Stage", {.size = {Fill, PopupPictureSize + 20}});
    AddSunburst(stage, palette::Gold.WithAlpha(0.5f), {.size = Vec2(PopupPictureSize * 1.6f)});
    prizes.RewardPicture = AddIcon(stage, skins::Coin(), {.size = Vec2(PopupPictureSize)}, colors::White);
    prizes.RewardText = AddHeading(popup.body, "RewardText", "");
    auto& animator = popup.root.Add<Animator>(PopupMotion());
    animator.Clock = Time::Base::Real;
    auto& panel = popup.root.Add<RewardPanel>();
    animator.On("PanelClosed").Bind(panel, &RewardPanel::PanelClosed);
    animator.On("PanelClosed").Bind(popup.root, &Object::Hide);
    // The prize rings as it comes, over the claim's click.
    popup.root.Add<OnEnableDisableGameObject>().onEnableGameObject.Bind(popup.root,
                                                                        [] { Audio::Play("coin"); });
    AddAnswer(popup.body, "ClosePanel", {"check", "Great", Kind::Primary, "Return"})
        .OnClick.Bind(panel, &RewardPanel::ClosePanel);
    prizes.RewardPopup = popup.root;
}

}  // namespace

void AddDailyRewardPanel(Object& canvas) {
    const Dialog panel = AddDialog(canvas, "DailyReward", "calendar_month", "Daily reward", PanelWidth);
    // Low enough that the secret mode's badge, at the top right of every screen, keeps clear of its close.
    Widget::Of(*panel.header.Parent()).SetOffset({0, -BadgeClearance});
    auto& week = panel.root.Add<DailyRewards>();
    week.Canvas = panel.root;
    week.Prizes = Prizes(panel.root);
    AddCloseButton(panel.header, "Close").OnClick.Bind(week, &DailyRewards::Close);

    AddCaption(panel.body, "Words", "Come back every day: each day in a row brings a bigger reward.");
    Object& row = AddRow(panel.body, "Days", {.size = {Fill, CardSize.y + 16}});
    for (int day = 1; day <= DailyRewards::Days; ++day)
        week.Cards.push_back(AddDay(row, day, week.Prizes[day - 1]));

    Object& foot = AddRow(panel.body, "Foot");
    week.ClaimButton = AddButton(foot, "Claim", {"redeem", "Claim", Kind::Gold, "Return"});
    week.ClaimButton->OnClick.Bind(week, &DailyRewards::Claim);
    week.ComeBackTomorrow =
        AddChip(foot, "ComeBackTomorrow", "schedule", "Come back tomorrow", {.size = {320, 0}});

    // Beside the panel rather than on it, since a hidden panel's rules wait until it is shown.
    auto& prizes = AddWidget(canvas, "DailyRewardPrizes").Self().Add<DailyRewardPrizes>();
    prizes.Rewards = week;
    AddPopup(canvas, prizes);
}
