// Buying, equipping, the advert unlock and the gifts of play, by the shop's buttons.
#include "content/services/adverts.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/shop/event_based_shop_button.h"
#include "frontend/shop/shop_fixture.h"
#include "platform/input/input.h"
#include "platform/ui/widgets.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drives purchases, equipping and adverts through the shop's button events and checks the outcome
// in the catalogue's flags, the stored settings and the lines that the hero-side listener wrote
// down. The buttons act on the shown item, so a test first picks an item and then presses. A
// Take() between the two drops what the pick itself sent. The advert tests restart with house
// adverts and close them by touch, so their unlocks arrive through the advert manager.
class ShopActions : public ShopTest {};

TEST_F(ShopActions, CoinsBuyTheShownItemAndThePriceAndItemAreStoredTogether) {
    // Exactly P1's price, so a balance equal to the price must be enough and must end at 0.
    Settings::SetInt(keys::Coins, 5000);
    Pick(Cat::PISTOL, 1);
    hero->Take();
    Press(shop->shopUI.buyButton_Coins);

    // Stored before the frame ends, so the frame's one transaction holds both.
    EXPECT_EQ(Coins(), 0);
    // The keys take the category's number and the item's index, here pistol 1 and P1 at 1. No
    // Step() has run since the press, so the purchase itself must have stored them.
    EXPECT_EQ(Stored(keys::IsBought(1, 1)), 1);
    EXPECT_EQ(Stored(keys::IsEquipped(1, 1)), 1);
    EXPECT_TRUE(Item(Cat::PISTOL, 1).isBought && Item(Cat::PISTOL, 1).isEquipped);
    EXPECT_EQ(TextOf(shop->shopUI.itemPurchasedText), "P1 name PURCHASED!");
    EXPECT_THAT(hero->Take(), testing::Contains("bought P1"));
    // Buying also equips, so the equip button has nothing left to offer.
    EXPECT_FALSE(Showing(shop->shopUI.buyButton_Coins));
    EXPECT_FALSE(Showing(shop->shopUI.equipButton));
    EXPECT_TRUE(shop->shopUI.mainToggleItemsList[1]
                    ->subCategoryTogglesList[1]
                    ->Get<ToggleItem>()
                    ->isBoughtImage->Self()
                    .IsActive());
}

// The failed purchase once left the whole category un-equipped, and saved that.
TEST_F(ShopActions, APurchaseThatCannotBePaidChangesNothing) {
    Pick(Cat::SKIN, 1);  // 3000 coins
    // One coin short. The balance is lowered after the pick, because the starting 8000 would have
    // paid.
    Settings::SetInt(keys::Coins, 2999);
    Step();
    hero->Take();
    Press(shop->shopUI.buyButton_Coins);
    EXPECT_EQ(Coins(), 2999);
    EXPECT_FALSE(Item(Cat::SKIN, 1).isBought);
    // Equipping a skin takes the others of its category off, so a refused purchase has to stop
    // before that step, in memory and in the settings.
    EXPECT_TRUE(Item(Cat::SKIN, 0).isEquipped);
    EXPECT_EQ(Stored(keys::IsEquipped(6, 0)), 1);
    EXPECT_THAT(hero->Take(), IsEmpty());

    // Nor when the coin handler may not store a price: no item for coins that stay.
    Settings::SetInt(keys::Coins, 8000);
    // The 8000 coins now cover the 3000, so this flag is the one thing that can refuse. Both ways
    // in are tried, the coin button and the guide's BUY event.
    shop->shopUI.hudPanel->MainMenuS = false;
    Press(shop->shopUI.buyButton_Coins);
    EventBasedShopButton::btnClickedEvent.Raise(ShopEventBtnType::BUY, 0);
    EXPECT_EQ(Coins(), 8000);
    EXPECT_FALSE(Item(Cat::SKIN, 1).isBought);
    EXPECT_TRUE(Item(Cat::SKIN, 0).isEquipped);
}

TEST_F(ShopActions, AnOwnedItemIsNeverPaidForAgain) {
    Pick(Cat::RIFLE, 0);  // owned from the start
    // Press() raises the click directly, so the handler runs although the button is hidden for an
    // owned item. The handler has to check ownership itself.
    Press(shop->shopUI.buyButton_Coins);
    EventBasedShopButton::btnClickedEvent.Raise(ShopEventBtnType::BUY, 0);
    EXPECT_EQ(Coins(), StartCoins);

    // The guide's buy pays and stores in the same frame, and once.
    Pick(Cat::RIFLE, 1);
    // No frame passes between the two events, so the second must already find R1 bought: 8000 -
    // 2500 leaves 5500, where paying twice would leave 3000.
    EventBasedShopButton::btnClickedEvent.Raise(ShopEventBtnType::BUY, 0);
    EventBasedShopButton::btnClickedEvent.Raise(ShopEventBtnType::BUY, 0);
    EXPECT_EQ(Coins(), StartCoins - 2500);
    EXPECT_EQ(Stored(keys::IsBought(4, 1)), 1);
    EXPECT_FALSE(shop->shopUI.backButton->IsInteractable());
}

TEST_F(ShopActions, EquipClearsTheOtherLooksOfItsCategoryButNotTheOtherWeapons) {
    // Both pistols are made owned in memory alone, and P0 worn as well, which leaves P1 as the one
    // to equip.
    Item(Cat::PISTOL, 0).isBought = Item(Cat::PISTOL, 0).isEquipped = true;
    Item(Cat::PISTOL, 1).isBought = true;
    Pick(Cat::PISTOL, 1);
    ASSERT_TRUE(Showing(shop->shopUI.equipButton));
    Press(shop->shopUI.equipButton);
    EXPECT_TRUE(Item(Cat::PISTOL, 0).isEquipped);
    EXPECT_TRUE(Item(Cat::PISTOL, 1).isEquipped);
    // P0's flag was set in memory and not by a button, so a stored 1 shows that saving covers more
    // than the item just equipped.
    EXPECT_EQ(Stored(keys::IsEquipped(1, 0)), 1);

    // Also an item that is not owned, as the first opening's pick of the robot's first skin does.
    Pick(Cat::SKIN, 2);
    Press(shop->shopUI.equipButton);
    EXPECT_FALSE(Item(Cat::SKIN, 0).isEquipped);
    EXPECT_TRUE(Item(Cat::SKIN, 2).isEquipped);
    EXPECT_EQ(Stored(keys::IsEquipped(6, 0)), 0);
    // The slots start at the mask category, so the robot skins (6) are at 6 - 5 = 1.
    EXPECT_EQ(shop->equippedMasksAndSkinsList[1].shopItem->id, "SK2");
}

TEST_F(ShopActions, UnequipEmptiesTheWornLookAndTellsTheHero) {
    struct Case {
        Cat category;
        const char* heard;
    };
    for (const Case each : {Case{Cat::SKIN, "unequip skin"}, Case{Cat::MASK, "unequip mask"}}) {
        SCOPED_TRACE(CaptionOf(each.category));
        // Owned before the pick, so that showing the item offers the equip button and not the buy
        // button.
        Item(each.category, 1).isBought = true;
        Pick(each.category, 1);
        Press(shop->shopUI.equipButton);
        ASSERT_TRUE(Showing(shop->shopUI.unquipButton));
        // Drops the lines of the pick and of the equip. The exact match below then proves that
        // taking a look off sends one message and no other.
        hero->Take();
        Press(shop->shopUI.unquipButton);
        EXPECT_THAT(hero->Take(), ElementsAre(each.heard));
        EXPECT_FALSE(Item(each.category, 1).isEquipped);
        EXPECT_EQ(Stored(keys::IsEquipped(ValueOf(each.category), 1)), 0);
        // The slot is left empty, also for the robot: taking SK1 off does not put the default SK0
        // back on. Masks are at 5 - 5 = 0 and skins at 6 - 5 = 1.
        EXPECT_FALSE(shop->equippedMasksAndSkinsList[ValueOf(each.category) - ValueOf(Cat::MASK)].shopItem);
        EXPECT_TRUE(Showing(shop->shopUI.equipButton));
        EXPECT_FALSE(Showing(shop->shopUI.unquipButton));
    }
}

TEST_F(ShopActions, GiftsOfPlayAreOwnedEquippedAndStoredAtOnce) {
    // No item is picked first: these calls name their item themselves, by its index in the
    // category, and do not depend on the shown one.
    shop->UnlockRobotSkinNumber(1);
    shop->UnlockLirraSkinNumber(1);
    shop->UnlockPantherTutorial();
    for (const auto& [category, item] : {std::pair{Cat::SKIN, 1}, {Cat::VEHICLES, 1}, {Cat::PANTHER, 0}}) {
        EXPECT_TRUE(Item(category, item).isBought && Item(category, item).isEquipped);
        EXPECT_EQ(Stored(keys::IsBought(ValueOf(category), item)), 1);
    }
    // Bought with coins, the three would have cost 3000 + 2000 + 2000 = 7000.
    EXPECT_EQ(Coins(), StartCoins);
    // Panther is category 9 and masks are 5, so its slot is 4.
    EXPECT_EQ(shop->equippedMasksAndSkinsList[ValueOf(Cat::PANTHER) - ValueOf(Cat::MASK)].shopItem->id,
              "PN0");
}

TEST_F(ShopActions, OpeningAndLeavingTellTheHeroAndBackInTheMenuIsNotAClose) {
    shop->OpenShop();
    EXPECT_TRUE(shop->shopUI.shopUIParent->IsActive());
    EXPECT_FALSE(shop->shopUI.inventoryPanel->IsActive());
    Press(shop->shopUI.continueButton);
    EXPECT_FALSE(shop->shopUI.shopUIParent->IsActive());
    shop->OpenShop();
    Press(shop->shopUI.backButton);
    // Continue sends "open false", while back sends its own event and no close. A listener that
    // must undo what the opening did therefore has to hear both.
    EXPECT_THAT(hero->Take(), ElementsAre("open true", "open false", "open true", "back"));
}

// House adverts pay when closed after 3 s.
class ShopAdverts : public ShopTest {
protected:
    // The base constructor has already built a shop, so the scene is restarted with the house
    // provider and built again. BuildAdverts has to come before the use of
    // AdsManagerWrapper::Instance, and the wait comes before a test asks for its first advert.
    ShopAdverts() {
        Restart({.adverts = AdvertProvider::House});
        AddObject("Adverts", BuildAdverts);
        Build();
        AdsManagerWrapper::Instance->initialize(true);
        Wait(1s);
    }

    // Closed after that long.
    void WatchOne(std::chrono::duration<double> watched = 3.2s) {
        Press(shop->shopUI.buyButton_WatchAds);
        Wait(watched);
        // The close widget belongs to the advert and not to the fixture, so it is looked up by the
        // end of its path once the wait is over. With several matches the last one is used.
        std::optional<Vec2> close;
        for (const ListedWidget& widget : Widgets::List()) {
            if (widget.path.ends_with("/CloseAdvert")) close = widget.screenRect.Center();
        }
        // A failed ASSERT returns from this helper alone, so the calling test goes on to its own
        // checks.
        ASSERT_TRUE(close);
        // A tap is a down and an up at one point. Both are queued at once, and the two frames that
        // follow let the tap and the closing take effect.
        input_queue::AddTouch(0, TouchPhase::Down, *close);
        input_queue::AddTouch(0, TouchPhase::Up, *close);
        Step(2);
    }
};

TEST_F(ShopAdverts, TheCountThatReachesTheNeedUnlocksAndAFailedAskChangesNothing) {
    // This index selects the entry of NumberOfVideosToUnlockItem that gives the need. It is also
    // part of the key under which the watched count is stored, with the category and the item's
    // id.
    Settings::SetInt(keys::CurrentItemIndex, 0);  // the robot skins' unlock: 3 adverts
    Pick(Cat::SKIN, 1);
    WatchOne();
    WatchOne();
    EXPECT_EQ(Stored(keys::AdvertsWatched(0, 6, "SK1")), 2);
    EXPECT_FALSE(Item(Cat::SKIN, 1).isBought);
    // Until it pays, the worn skin stays.
    EXPECT_TRUE(Item(Cat::SKIN, 0).isEquipped);
    EXPECT_TRUE(shop->InfoPanal->IsActive());
    // The heading counts what is left, 3 - 2 = 1, while the text below it shows watched against
    // needed. Both are compared to the last space.
    EXPECT_EQ(TextOf(shop->HeadingText), "WATCH 1 MORE ADS  ");
    EXPECT_EQ(TextOf(shop->ThisItemWatchedVideoText),
              " <color=#ff0000ff>2</color>/<color=#ffff00ff>3</color> ");
    WatchOne();
    EXPECT_TRUE(Item(Cat::SKIN, 1).isBought && Item(Cat::SKIN, 1).isEquipped);
    EXPECT_FALSE(Item(Cat::SKIN, 0).isEquipped);
    EXPECT_EQ(Stored(keys::IsBought(6, 1)), 1);
    EXPECT_FALSE(shop->InfoPanal->IsActive());
    EXPECT_EQ(Coins(), StartCoins);

    // A count already past the need (it fell since) unlocks with the next advert.
    Settings::SetInt(keys::CurrentItemIndex, 6);  // the guns' first unlock: 2
    // The next advert makes it 6 against a need of 2, so the unlock must test for at least the
    // need. A test for equality would not let this item through.
    Settings::SetInt(keys::AdvertsWatched(6, 1, "P1"), 5);
    Pick(Cat::PISTOL, 1);
    WatchOne();
    EXPECT_TRUE(Item(Cat::PISTOL, 1).isBought);

    // The same item under another unlock index counts afresh.
    Settings::SetInt(keys::CurrentItemIndex, 7);
    Pick(Cat::PISTOL, 0);
    EXPECT_EQ(shop->CurrentWatchedVideosthisItem, 0);
}

TEST_F(ShopAdverts, AnAdvertClosedEarlyChangesNothing) {
    Pick(Cat::SKIN, 2);
    // One second is short of the three that pay. The long wait afterwards would let a late reward
    // show itself, and none may come.
    WatchOne(1s);
    Wait(5s);
    EXPECT_EQ(Stored(keys::AdvertsWatched(0, 6, "SK2")), 0);
    EXPECT_TRUE(Item(Cat::SKIN, 0).isEquipped);
    EXPECT_EQ(Stored(keys::IsEquipped(6, 0)), 1);
    EXPECT_FALSE(Item(Cat::SKIN, 2).isBought);
}

}  // namespace
