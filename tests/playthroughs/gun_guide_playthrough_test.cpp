// A new player's first visit to the city, by touch alone: the tour, the agent's call and her gift, then the
// guide that leads into the shop, to the pistol that the gift pays for, and back to the city with it in hand.
#include <filesystem>

#include "combat/weapons/character_inventory.h"
#include "combat/weapons/weapon.h"
#include "frontend/shop/kavrin_shop.h"
#include "gameplay/guides/shop_tutorial_gun_buy.h"
#include "platform/base/time.h"
#include "platform/render/png.h"
#include "platform/scene/find.h"
#include "platform/ui/scroll_view.h"
#include "support/game_test.h"

namespace {

constexpr int AgentsGift = 5000, PistolPrice = 5000;

// At 16:9, 4:3 and 21:9: the words of a step must leave its control free on every shape of screen.
class GunGuidePlaythrough : public GameTest, public testing::WithParamInterface<IVec2> {
protected:
    void SetUp() override { firstVisit = ringing = true; }

    // The one control that a touch reaches at each step, and the guide's event for the step.
    struct Step {
        const char* control;
        const char* event;
    };
    static constexpr Step Steps[] = {
        {"ShopBtn", "shop_buy_gun_tut_Shop"},    {"Category1", "shop_buy_gun_tut_Pistols"},
        {"Item1", "shop_buy_gun_tut_Pistol"},    {"BuyButton", "shop_buy_gun_tut_Buy"},
        {"BackButton", "shop_buy_gun_tut_Back"}, {"GuideNext", "shop_buy_gun_tut_Done"}};

    // Past the tour and the agent's call, to the end of her visit.
    void ReachTheGift() {
        ASSERT_TRUE(WaitUntil([&] { return Touchable("Answer").has_value(); }, 40s))
            << "no call from the agent";
        Tap("Answer");
        ASSERT_TRUE(WaitUntil([&] { return Heard("shop_buy_gun_tut_Start"); }, 60s)) << "no gift";
    }

    // Only that control, and nothing of the city or the shop around it, takes a finger.
    void ExpectOnlyLit(const std::string& control) {
        for (const Driver::SeenWidget& widget : game->SeenWidgets()) {
            if (!widget.touchable) continue;
            // The control's own parts, such as its key cap, are the control.
            const bool own = widget.path.ends_with("/" + control) ||
                             widget.path.find("/" + control + "/") != std::string::npos;
            EXPECT_TRUE(own) << widget.path << " is pressable beside " << control;
        }
    }

    std::string Pressable() const {
        std::string all;
        for (const Driver::SeenWidget& widget : game->SeenWidgets()) {
            if (widget.touchable) all += "\n" + widget.path;
        }
        return all;
    }

    void Snap(const std::string& name) {
        const char* folder = std::getenv("GUN_GUIDE_SHOTS");
        if (!folder) return;
        std::filesystem::create_directories(folder);
        const std::string size = std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y);
        SavePng(game->Draw().picture, std::filesystem::path(folder) / (name + "-" + size + ".png"));
    }
};

TEST_P(GunGuidePlaythrough, TheAgentsGiftBuysThePistolOnePressAtATimeAndTheFirstCallComesAfter) {
    Launch({.size = GetParam(), .scene = "GamePlayMain"});
    const int before = Stored(keys::Coins);
    ReachTheGift();
    EXPECT_EQ(Stored(keys::Coins), before + AgentsGift);
    const int gift = Stored(keys::Coins);
    EXPECT_EQ(Stored(keys::IsBought(1, 1)), 0);

    // As a player leaves it who has looked down the list of categories before: the pistols far up, out of
    // sight.
    KavrinShop::Instance->mainScrollRect->SetNormalizedPosition(0);
    for (const Step& step : Steps) {
        if (!WaitUntil([&] { return Touchable(step.control).has_value(); }, 5s)) Snap("failed");
        ASSERT_TRUE(Touchable(step.control).has_value()) << step.control << Pressable();
        EXPECT_TRUE(Heard(step.event)) << step.event;
        ExpectOnlyLit(step.control);
        Snap(step.event);
        if (std::string_view(step.control) == "Category1") {
            // Nor does the shop's back key leave the shop under the guide.
            Stroke("Escape");
            EXPECT_TRUE(Touchable(step.control)) << "still in the shop";
            // And a drag in the light does not scroll the lit control away into the dark.
            const Vec2 from = *Touchable(step.control), by{-250, -300};
            Drag(step.control, by);
            game->Touch(0, TouchPhase::Up, from + by);
            Wait(0.5s);
            EXPECT_TRUE(Touchable(step.control)) << "still lit after a drag" << Pressable();
        }
        Tap(step.control);
    }
    ASSERT_TRUE(WaitUntil([&] { return Heard("shop_buy_gun_tut_Comp"); }, 2s));

    EXPECT_EQ(Stored(keys::Coins), gift - PistolPrice);
    EXPECT_EQ(Stored(keys::IsBought(1, 1)), 1);
    EXPECT_EQ(Stored(keys::IsEquipped(1, 1)), 1);
    const auto& hand = *FindHeroModel()->Get<Zorvik::CharacterInventory>();
    ASSERT_TRUE(hand.currentWeapon);
    EXPECT_EQ(hand.currentWeapon->weaponIdShop, "P1") << "the pistol is in the hero's hand";
    for (const Driver::SeenWidget& widget : game->SeenWidgets()) {
        EXPECT_EQ(widget.path.find("GunGuide"), std::string::npos) << widget.path << " is left on the screen";
        EXPECT_EQ(widget.path.find("Spotlight"), std::string::npos)
            << widget.path << " is left on the screen";
    }
    EXPECT_TRUE(Touchable("ShopBtn")) << "the play screens are back";
    EXPECT_TRUE(Touchable("Horizontal"));
    EXPECT_EQ(Time::Scale(), 1);

    // The first story call counts down only now.
    ASSERT_TRUE(WaitUntil([&] { return Heard("Quest1CallStart"); }, 60s)) << "no first call";
    const auto comp = std::ranges::find(events, "shop_buy_gun_tut_Comp");
    EXPECT_LT(comp, std::ranges::find(events, "Quest1CallStart"));
    EXPECT_EQ(Stored(keys::ShopGuideDone), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, GunGuidePlaythrough,
                         testing::Values(IVec2{1280, 720}, IVec2{960, 720}, IVec2{1680, 720}));

}  // namespace
