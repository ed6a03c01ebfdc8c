// A player's first visit to the shop, by touch alone: from the main menu they buy a gun and a mask with
// coins and a robot skin with adverts, play the city wearing and holding them, and find them all again, and
// the coins that are left, after the game is quit and started again.
#include "combat/weapons/character_inventory.h"
#include "combat/weapons/weapon.h"
#include "frontend/shop/kavrin_shop.h"
#include "frontend/wardrobe/face_prop_object.h"
#include "frontend/wardrobe/mask_and_skin_updater.h"
#include "platform/scene/find.h"
#include "support/game_test.h"

namespace {

using KVShop::ShopItemMainCategory;

constexpr int StartingCoins = 8000;
constexpr int DayOnePrize = 1000;

// What the player buys: category and place in the shop's catalogue, and the price where coins pay.
struct Purchase {
    ShopItemMainCategory category;
    int place;
    int price;
};
constexpr Purchase Revolver{ShopItemMainCategory::PISTOL, 1, 5000};
constexpr Purchase HunterVisor{ShopItemMainCategory::MASK, 0, 3000};
constexpr Purchase MidnightSkin{ShopItemMainCategory::SKIN, 1, 0};

class ShopPlaythrough : public GameTest {
protected:
    void TapWhenShown(const std::string& name) {
        ASSERT_TRUE(WaitUntil([&] { return Touchable(name).has_value(); }, 10s)) << name;
        Tap(name);
    }

    static std::string CategoryTab(ShopItemMainCategory category) {
        return fmt::format("Category{}", KVShop::ValueOf(category));
    }
    static std::string Card(const Purchase& item) { return fmt::format("Item{}", item.place); }

    void Show(const Purchase& item) {
        TapPast(CategoryTab(item.category));
        TapPast(Card(item));
    }

    // Each advert pays three seconds in, and is then closed by the player; until the last, the shop asks for
    // the next.
    void Watch(const std::string& button) {
        TapPast(button);
        Wait(3.2s);
        if (Touchable("CloseAdvert")) Tap("CloseAdvert");
        Wait(0.2s);
    }

    static bool StoredAsOwnedAndWorn(const Purchase& item) {
        const int category = KVShop::ValueOf(item.category);
        return Stored(keys::IsBought(category, item.place)) == 1 &&
               Stored(keys::IsEquipped(category, item.place)) == 1;
    }

    // The hero's own updater, on the robot in the city.
    static const MaskAndSkinUpdater& HerosLook() {
        for (const Ref<MaskAndSkinUpdater>& updater : FindAllComponents<MaskAndSkinUpdater>()) {
            if (!updater->isShopUpdater) return *updater;
        }
        throw std::runtime_error("the hero has no look");
    }

    static bool WearsMask(const std::string& id) {
        const auto& props = HerosLook().faceProps;
        return std::ranges::any_of(props, [&](const Ref<FacePropObject>& prop) {
            return prop->shopID == id && prop->Self().IsActive();
        });
    }

    void ExpectWornAndHeldInTheCity() {
        EXPECT_EQ(HerosLook().equippedSkinID, MidnightSkin.place);
        EXPECT_TRUE(WearsMask("MSK0")) << "the hunter visor is on the hero's face";
        TapPast("OpenInventory");
        TapPast("PistolSlot");
        const auto& hand = *FindHeroModel()->Get<Zorvik::CharacterInventory>();
        ASSERT_TRUE(hand.currentWeapon);
        EXPECT_EQ(hand.currentWeapon->weaponIdShop, "P1") << "the revolver is in the hero's hand";
    }
};

TEST_F(ShopPlaythrough, WhatTheMenusShopSellsIsWornAndHeldInTheCityAndStillOwnedNextTime) {
    Launch({.scene = "MainMenu"});
    TapWhenShown("Claim");
    EXPECT_EQ(Stored(keys::Coins), StartingCoins + DayOnePrize) << "the first day's reward";
    TapWhenShown("ClosePanel");
    // Adverts are ready a moment after the game starts, and the shop holds the game's time while it is open.
    Wait(1s);

    TapPast("Play");
    ASSERT_TRUE(KavrinShop::Instance);
    // The shop picks the robot's first skin as it first opens.
    Wait(0.5s);
    for (const Purchase& item : {Revolver, HunterVisor}) {
        Show(item);
        const int before = Stored(keys::Coins);
        TapPast("BuyButton");
        EXPECT_EQ(Stored(keys::Coins), before - item.price);
        EXPECT_TRUE(StoredAsOwnedAndWorn(item)) << CategoryTab(item.category);
    }
    const int left = Stored(keys::Coins);
    EXPECT_EQ(left, StartingCoins + DayOnePrize - Revolver.price - HunterVisor.price);

    Show(MidnightSkin);
    Watch("WatchAdButton");
    EXPECT_FALSE(StoredAsOwnedAndWorn(MidnightSkin)) << "one advert of two";
    Watch("WatchNext");
    EXPECT_TRUE(StoredAsOwnedAndWorn(MidnightSkin)) << "unlocked by the second";
    EXPECT_EQ(Stored(keys::Coins), left) << "adverts cost no coins";

    LeaveTheShopForTheOpenWorld();
    Wait(1s);
    ExpectWornAndHeldInTheCity();

    Launch({.scene = "MainMenu"});
    EXPECT_EQ(Stored(keys::Coins), left);
    EXPECT_FALSE(Touchable("Claim")) << "one claim a day";
    for (const Purchase& item : {Revolver, HunterVisor, MidnightSkin})
        EXPECT_TRUE(StoredAsOwnedAndWorn(item)) << CategoryTab(item.category);
    PlayTheOpenWorld();
    Wait(1s);
    ExpectWornAndHeldInTheCity();
}

}  // namespace
