// Picking categories and items: what the hero's side hears, the texts, the buttons and the preview, which all
// move in real time while the shop holds the game's.
#include "frontend/shop/main_scroll.h"
#include "frontend/shop/shop_fixture.h"
#include "frontend/shop/update_gameplay_event_on_shop_enabled.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/base/time.h"

namespace {

using testing::ElementsAreArray;

// Picks categories and items through their toggles and follows each pick outwards: to the hero's
// side, the caption and price, the four action buttons, and the preview's camera and bars. Showing
// an item is kept apart from wearing it, so a pick may change the preview but not the worn look.
// The last two tests stop the game's time and still expect movement, so those waits depend on
// unscaled time.
class ShopSelection : public ShopTest {};

TEST_F(ShopSelection, TheShownItemReachesTheHerosSideByItsCategory) {
    struct Case {
        Cat category;
        int item;
        std::vector<std::string> heard;
    };
    // The lines are in the order in which they must arrive. Weapons announce "ranged true" and
    // then themselves. The looks announce "ranged false" first and end by hiding the weapons,
    // except for the robot's own skin, which leaves them in view.
    const Case cases[] = {
        {Cat::PISTOL, 1, {"ranged true", "weapon P1"}},
        {Cat::RIFLE, 1, {"ranged true", "weapon R1"}},
        {Cat::MASK, 1, {"ranged false", "mask MSK1", "hide weapons"}},
        {Cat::SKIN, 2, {"ranged false", "robot skin SK2 2"}},
        {Cat::VEHICLES, 1, {"ranged false", "lirra skin V1 1", "hide weapons"}},
        {Cat::PANTHER, 1, {"ranged false", "panther skin PN1 1", "hide weapons"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(CaptionOf(each.category));
        Pick(each.category);
        // A category always shows its first item first.
        EXPECT_EQ(shop->selectedItem, &Item(each.category, 0));
        // Drops what the category and its first item sent.
        hero->Take();
        // The item's toggle is used directly because Pick() would raise the category again and add
        // the first item's lines to those compared.
        ItemToggle(each.category, each.item).SetOn(true);
        EXPECT_THAT(hero->Take(), ElementsAreArray(each.heard));
        EXPECT_EQ(shop->selectedItem, &Item(each.category, each.item));
        EXPECT_EQ(shop->toggleIndex, each.item);
    }
    // Showing is not wearing: an owned, un-equipped skin leaves the worn look alone.
    Item(Cat::SKIN, 1).isBought = true;
    Pick(Cat::SKIN, 1);
    EXPECT_EQ(shop->equippedMasksAndSkinsList[1].shopItem->id, "SK0");
}

TEST_F(ShopSelection, TheCaptionAndThePriceInThousandsFollowThePick) {
    struct Case {
        Cat category;
        int item;
        const char* caption;
        const char* price;
    };
    // The price is cut down to whole thousands, not rounded: 2500 shows as "2 K" and 999 as "0 K".
    // Owned items show theirs too. Some captions differ from the category's name in code, so they
    // are spelled out here.
    const Case cases[] = {
        {Cat::MELEE, 0, "MELEE", "1 K"},    {Cat::PISTOL, 1, "PISTOL", "5 K"},
        {Cat::SMG, 0, "SMG", "3 K"},        {Cat::SHOTGUN, 0, "SHOTGUN", "4 K"},
        {Cat::RIFLE, 1, "RIFLE", "2 K"},    {Cat::MASK, 0, "MASK", "1 K"},
        {Cat::SKIN, 2, "SKIN", "0 K"},      {Cat::VEHICLES, 0, "Hover", "1 K"},
        {Cat::VEHICLES2, 0, "Car", "1 K"},  {Cat::PANTHER, 1, "Panther", "3 K"},
        {Cat::CROCODILE, 0, "Bike", "1 K"}, {Cat::EAGLE, 0, "Bat", "1 K"},
        {Cat::NONE, 0, "NONE", "0 K"},
    };
    for (const Case& each : cases) {
        Pick(each.category, each.item);
        EXPECT_EQ(TextOf(shop->shopUI.mainCategoryText), each.caption);
        EXPECT_EQ(TextOf(shop->shopUI.coinsText), each.price) << each.caption;
        EXPECT_EQ(TextOf(shop->shopUI.itemNameText), Item(each.category, each.item).id + " name");
    }
}

TEST_F(ShopSelection, TheButtonsOfferWhatTheItemAllows) {
    // Owned but not worn, which none of the default items is. It is set before the picks that
    // choose the buttons.
    Item(Cat::RIFLE, 1).isBought = true;
    struct Case {
        Cat category;
        int item;
        bool buy, equip, unequip;
    };
    const Case cases[] = {
        {Cat::PISTOL, 1, true, false, false},     // not owned
        {Cat::RIFLE, 1, false, true, false},      // owned, not worn
        {Cat::SKIN, 0, false, false, true},       // owned and worn
        {Cat::VEHICLES, 0, false, false, false},  // a form's skin is never taken off
        {Cat::RIFLE, 0, false, false, false},     // nor a weapon
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", CaptionOf(each.category), each.item));
        Pick(each.category, each.item);
        EXPECT_EQ(Showing(shop->shopUI.buyButton_Coins), each.buy);
        // Coins and adverts are two ways to the same item, so both buttons follow one expectation.
        EXPECT_EQ(Showing(shop->shopUI.buyButton_WatchAds), each.buy);
        EXPECT_EQ(Showing(shop->shopUI.equipButton), each.equip);
        EXPECT_EQ(Showing(shop->shopUI.unquipButton), each.unequip);
    }
    // The gun guide keeps the advert button as it set it.
    shop->shopUI.notshowWatchadsButton = true;
    // P1 is not owned, so the pick would normally bring this button up. With the flag set, the
    // pick must leave it hidden.
    shop->shopUI.buyButton_WatchAds->Hide();
    Pick(Cat::PISTOL, 1);
    EXPECT_TRUE(Showing(shop->shopUI.buyButton_Coins));
    EXPECT_FALSE(Showing(shop->shopUI.buyButton_WatchAds));
}

TEST_F(ShopSelection, ThePreviewMovesInRealTimeWhileTheGameIsStopped) {
    Object& bar = AddObject("Bar");
    auto& upgrade = bar.Add<UpgradeUIItem>();
    upgrade.upgradeName = AddObject("BarName").Add<Text>();
    upgrade.upgradeImageFill = AddObject("BarFill").Add<Image>();
    // Starts empty, so that 0.7 can only be reached by the shop filling it.
    upgrade.upgradeImageFill->SetFillAmount(0);
    // Two bars for one upgrade: the first takes the mask's "Armour", and the one left over must be
    // hidden.
    shop->shopUI.upgradesUI.allUpgradeUIItems = {upgrade, AddObject("Spare").Add<UpgradeUIItem>()};
    Item(Cat::MASK, 0).upgradesList = {{.upgradeName = "Armour", .upgradeValue = 0.7f}};
    auto& robot = AddObject("Robot").Add<Animator>(ControllerBuilder()
                                                       .Bool("RifleEquipped")
                                                       .Trigger("Melee")
                                                       .Trigger("Pistol")
                                                       .Trigger("Rifle")
                                                       .Trigger("FaceProps")
                                                       .Trigger("Skin")
                                                       .State("Idle")
                                                       .Build());
    shop->shopUI.robotAnimator = robot;

    // From here anything that counts game time stands still, so each arrival below must have used
    // real time.
    Time::SetScale(0);
    Pick(Cat::RIFLE);
    Wait(0.25s);
    const Object& camera = *shop->shopUI.cameraTransform;
    EXPECT_THAT(camera.Position(), IsNear(shop->shopUI.camDefaultPosition->Position()));
    EXPECT_TRUE(robot.GetBool("RifleEquipped"));

    Pick(Cat::MASK);
    EXPECT_FALSE(robot.GetBool("RifleEquipped"));
    Wait(0.1s);
    // A tenth of a second in, the camera must still be on its way, so a jump to the face view
    // would fail. By 0.25 s in all it has to be there.
    EXPECT_GT(glm::distance(camera.Position(), shop->shopUI.camFacePosition->Position()), 0.05f);
    Wait(0.15s);
    EXPECT_THAT(camera.Position(), IsNear(shop->shopUI.camFacePosition->Position()));
    EXPECT_TRUE(bar.IsActive());
    EXPECT_FALSE(shop->shopUI.upgradesUI.allUpgradeUIItems[1]->Self().IsActive());
    EXPECT_EQ(TextOf(upgrade.upgradeName), "Armour");
    Wait(0.1s);
    // The bar has had 0.35 s since the pick and must have come to rest at its value.
    EXPECT_NEAR(upgrade.upgradeImageFill->FillAmount(), 0.7f, 1e-3);
}

// The pick once waited in game time, which the shop had stopped, so it never came; and it put the first skin
// on the robot at every start, taking off the one that the player had bought.
TEST_F(ShopSelection, TheFirstOpeningAfterAStartPicksTheRobotsWornSkinInRealTime) {
    AddObject("Clock").Add<UpdateGameplayEventOnShopEnabled>();
    Object& hint = AddObject("ScrollHint");
    auto& hintAnimator =
        hint.Add<Animator>(ControllerBuilder().Trigger("up").Trigger("Down").State("Still").Build());
    // Off to begin with, so that being enabled later is the doing of the first opening.
    hintAnimator.Disable();
    shop->DowteenScrool = hint;
    // Moves the worn flag from the default SK0 to SK2, so a pick that simply took the first skin
    // would show up.
    Item(Cat::SKIN, 0).isEquipped = false;
    Item(Cat::SKIN, 2).isEquipped = true;
    // Hidden while the component is added, so that MainScroll is first enabled by the Show()
    // below, with the shop open and the time scale at 0.
    Object& list = AddHiddenObject("List");
    list.Add<MainScroll>();

    shop->OpenShop();
    EXPECT_EQ(Time::Scale(), 0);
    list.Show();
    Wait(0.2s);
    EXPECT_EQ(shop->GetSelectedCategory(), Cat::SKIN);
    EXPECT_EQ(shop->selectedItem, &Item(Cat::SKIN, 2));
    EXPECT_FALSE(Item(Cat::SKIN, 0).isEquipped);
    EXPECT_TRUE(Item(Cat::SKIN, 2).isEquipped);
    // The flag was changed in memory only, so the first opening's pick must also have saved it.
    EXPECT_EQ(Stored(keys::IsEquipped(6, 2)), 1);
    EXPECT_EQ(Stored(keys::DefaultPlayerChosen), 1);
    EXPECT_TRUE(hintAnimator.IsEnabled());
    // The hint plays for a limited time: still on after 0.2 s, off again by 2.2 s, all with the
    // game stopped.
    Wait(2s);
    EXPECT_FALSE(hintAnimator.IsEnabled());

    // Once a start.
    Pick(Cat::PISTOL);
    // Hiding and showing enables the list again. The stored DefaultPlayerChosen must hold back a
    // second pick, or the player would be thrown from the pistols back to the skins.
    list.Hide();
    list.Show();
    Wait(0.2s);
    EXPECT_EQ(shop->GetSelectedCategory(), Cat::PISTOL);

    // With no skin worn, the first goes on.
    Item(Cat::SKIN, 2).isEquipped = false;
    // Creating a shop deletes this key, so deleting it here gives the list a first opening again
    // without a rebuild. A rebuild would put the default SK0 back on and hide what is being
    // checked.
    Settings::Delete(keys::DefaultPlayerChosen);
    list.Hide();
    list.Show();
    Wait(0.2s);
    EXPECT_TRUE(Item(Cat::SKIN, 0).isEquipped);
    EXPECT_EQ(Stored(keys::IsEquipped(6, 0)), 1);
}

}  // namespace
