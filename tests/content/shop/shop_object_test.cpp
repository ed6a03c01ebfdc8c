// The shop's object as the launch finds it, and a purchase made by touch in the city.
#include "content/shop/shop_object.h"

#include "frontend/shop/in_game_inventory.h"
#include "frontend/shop/kavrin_shop.h"
#include "gameplay/hud/hud_panel_handler.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "support/game_test.h"
#include "support/platform_test.h"

namespace {

using namespace KVShop;

class ShopObject : public PlatformTest {};

// The shop's rules find each category's toggle at its category's place, and each item's at the item's.
TEST_F(ShopObject, EveryCategoryHasItsToggleAndOneItemToggleForEachOfItsItems) {
    // Nothing opens the shop in this test, so all that is checked below is what BuildShop itself
    // has put in place.
    Object& object = AddHiddenObject("Shop", BuildShop);
    const Ref<KavrinShop> shop = object.Get<KavrinShop>();
    ASSERT_TRUE(shop);
    const ShopUI& ui = shop->shopUI;
    // Both sizes are asserted because the loop uses one place to index the toggles and the items
    // alike.
    ASSERT_EQ(ui.mainToggleItemsList.size(), size_t(CategoryCount));
    ASSERT_EQ(shop->shopItems.size(), size_t(CategoryCount));
    for (int place = 0; place < CategoryCount; ++place) {
        const MainToggleItem& tab = *ui.mainToggleItemsList[place];
        EXPECT_EQ(ValueOf(tab.category), place);
        EXPECT_TRUE(tab.Self().Get<Toggle>()) << place;
        EXPECT_TRUE(tab.weaponImage && tab.weaponText && tab.selectImage) << place;
        // The cards are matched to the items by place alone, so a card too many or too few would
        // leave one without its partner.
        ASSERT_EQ(tab.subCategoryTogglesList.size(), shop->shopItems[place].items.size()) << place;
        for (const Ref<Toggle>& item : tab.subCategoryTogglesList) {
            // The marks sit on the same object as the item's toggle and are looked up from it, not
            // from a list of their own.
            const Ref<ToggleItem> marks = item->Self().Get<ToggleItem>();
            ASSERT_TRUE(marks) << place;
            EXPECT_TRUE(marks->isBoughtImage && marks->selectedImage && marks->ItemImage) << place;
        }
    }
    for (const Ref<UpgradeUIItem>& bar : ui.upgradesUI.allUpgradeUIItems)
        EXPECT_TRUE(bar->upgradeName && bar->upgradeImageFill);
    // Finds the item with the most upgrade bars, four for the guns in catalogue_test.cpp. The
    // screen needs at least that many bars to show it in full.
    size_t mostBars = 0;
    for (const ShopItemsClass& items : shop->shopItems)
        for (const ShopItem& item : items.items) mostBars = std::max(mostBars, item.upgradesList.size());
    EXPECT_GE(ui.upgradesUI.allUpgradeUIItems.size(), mostBars);

    // What the buttons and the notices need.
    for (const Ref<Button>& button : {ui.buyButton_Coins, ui.buyButton_WatchAds, ui.equipButton,
                                      ui.unquipButton, ui.continueButton, ui.backButton})
        EXPECT_TRUE(button);
    EXPECT_TRUE(ui.coinsText && ui.mainCategoryText && ui.itemNameText && ui.itemDescription);
    // The notice of a purchase has to exist but stay hidden until something is bought; the
    // purchase test below expects it to be shown then.
    EXPECT_TRUE(ui.itemPurchasedText && ui.ItemPurchasedBar && !ui.ItemPurchasedBar->IsShown());
    EXPECT_TRUE(ui.hudPanel && ui.hudPanel->MainMenuS) << "the shop stores its prices wherever it opens";
    EXPECT_TRUE(shop->InfoPanal && shop->HeadingText && shop->ItemInfoText && shop->CurrentAdsInfoText);
    EXPECT_TRUE(shop->ThisItemWatchedVideoText && shop->DowteenScrool && shop->mainScrollRect);
    EXPECT_TRUE(shop->Modeselection_sm && shop->Modeselection_sm_Text && shop->CurrentSelectedItemImage);
    // The same least number that catalogue_test.cpp asks of the catalogue's own list of counts.
    EXPECT_GE(shop->NumberOfVideosToUnlockItem.size(), 11u);

    // The weapon screen sits on the same object, and the screen waits hidden.
    const Ref<InGameInventory> inventory = object.Get<InGameInventory>();
    EXPECT_TRUE(inventory);
    // The shop, its screen and the weapon screen hold references to each other. All of them must
    // lead to the two components on this one object.
    EXPECT_EQ(shop->shopInventory, inventory);
    EXPECT_EQ(ui.inGameInventory, inventory);
    EXPECT_EQ(inventory->m_Shop, shop);
    ASSERT_TRUE(ui.shopUIParent);
    EXPECT_FALSE(ui.shopUIParent->IsShown());
}

class ShopInCity : public GameTest {
protected:
    // A chip of the item's details that a player can read.
    bool Reads(const std::string& chip) const {
        // Only widgets that the driver reports as seen are searched, so a hidden chip does not
        // count. Reads("Price") looks for a path that ends in "/Details/Price/Label"; the slashes
        // keep a longer name from matching.
        return std::ranges::any_of(game->SeenWidgets(), [&](const Driver::SeenWidget& widget) {
            return widget.path.ends_with("/Details/" + chip + "/Label");
        });
    }
};

// From the heads-up display's button to an item owned and paid for, all by finger.
TEST_F(ShopInCity, APistolBoughtByTouchCostsItsPriceAndIsStoredAsOwned) {
    Launch({.size = {1280, 720}, .scene = "GamePlayMain"});
    Wait(1s);
    // The coins go straight into the settings after the launch, and the panel is then refreshed by
    // hand. The sum is known from here on: 8000 before, 3000 after.
    Settings::SetInt(keys::Coins, 8000);
    ASSERT_TRUE(KavrinShop::Instance);
    KavrinShop& shop = *KavrinShop::Instance;
    shop.shopUI.hudPanel->hardRefresh();

    // Both buttons are shown to be within reach first, so that their loss after the tap is the
    // shop's doing.
    ASSERT_TRUE(Touchable("ShopBtn"));
    ASSERT_TRUE(Touchable("Jump"));
    Tap("ShopBtn");
    Wait(0.5s);
    ASSERT_TRUE(shop.shopUI.shopUIParent->IsShown());
    EXPECT_FALSE(Touchable("ShopBtn"));
    EXPECT_EQ(Time::Scale(), 0) << "the city stands still while the shop is open";
    EXPECT_FALSE(Touchable("Jump")) << "the play's controls are away";

    // The number in the name is the category's place, and place 1 holds the pistols. Waits still
    // let the taps through, although the time scale is now 0.
    Tap("Category1");
    Wait(0.2s);
    EXPECT_EQ(shop.selectedCategory, ShopItemMainCategory::PISTOL);
    EXPECT_EQ(Settings::GetInt(keys::CurrentItemIndex), 7) << "the pistols' advert unlock";
    const auto& tabs = shop.shopUI.mainToggleItemsList;
    // Goes through all the tabs, so one that stays lit from before fails as surely as a pistols'
    // tab that is dark.
    for (int place = 0; place < CategoryCount; ++place)
        EXPECT_EQ(tabs[place]->selectImage->Self().IsShown(), place == 1) << "only the pistols' tab is lit";
    const auto& cards = tabs[1]->subCategoryTogglesList;
    EXPECT_TRUE(cards[0]->IsOn()) << "a category opens on its first card";
    // The card at place 1 in this category is "P1", with the price of 5000 that the label gives as
    // "5 K".
    Tap("Item1");
    Wait(0.2s);
    ASSERT_TRUE(shop.selectedItem);
    EXPECT_EQ(shop.selectedItem->id, "P1");
    EXPECT_TRUE(cards[1]->IsOn() && !cards[0]->IsOn());
    EXPECT_EQ(shop.shopUI.coinsText->GetText(), "5 K");
    EXPECT_TRUE(Reads("Price") && !Reads("Owned"));
    // Read before the tap on the buy button, so that the 1 found later must come from this
    // purchase. The key is for place 1 in category 1.
    EXPECT_FALSE(Settings::GetInt(keys::IsBought(1, 1)));

    Tap("BuyButton");
    Wait(0.5s);
    // 8000 less the price of 5000. A second charge would not leave this sum.
    EXPECT_EQ(Settings::GetInt(keys::Coins), 3000);
    EXPECT_EQ(Settings::GetInt(keys::IsBought(1, 1)), 1);
    // Buying also equips: no other button is tapped between the purchase and this check.
    EXPECT_EQ(Settings::GetInt(keys::IsEquipped(1, 1)), 1);
    EXPECT_TRUE(shop.shopUI.ItemPurchasedBar->IsShown());
    EXPECT_EQ(shop.shopUI.itemPurchasedText->GetText(), "Revolver PURCHASED!");
    EXPECT_FALSE(Touchable("BuyButton")) << "owned now";
    EXPECT_TRUE(Reads("Owned") && !Reads("Price")) << "the price gives way to the tick";

    // Leaving the notice closes the whole shop, and the play's buttons and the time scale must
    // come back with it. A scale left at 0 would keep the city frozen.
    Tap("ContinueButton");
    Wait(0.5s);
    EXPECT_FALSE(shop.shopUI.shopUIParent->IsShown());
    EXPECT_TRUE(Touchable("ShopBtn")) << "back in play";
    EXPECT_TRUE(Touchable("Jump"));
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
