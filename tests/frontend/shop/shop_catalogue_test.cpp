// The catalogue's stored ownership across starts, the shop's creation, and the questions others ask it.
#include "frontend/shop/shop_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Checks how the catalogue's ownership flags and the stored settings follow each other: at a first
// start, across a rebuild, on a pause and when a second shop is created. Rebuild() makes a new
// catalogue from the same rows and keeps the settings, so whatever differs from the defaults
// afterwards was read back from storage. The query tests change flags in memory directly and ask
// the shop about them.
class ShopCatalogue : public ShopTest {};

TEST_F(ShopCatalogue, AFirstStartOwnsTheDefaultsAloneAndARestartKeepsWhatWasBoughtAndWorn) {
    // c is both the row's place in Rows() and the category's number in the stored keys.
    for (int c = 0; c < CategoryCount; ++c) {
        for (size_t i = 0; i < Rows()[c].size(); ++i) {
            const ShopItem& item = Item(CategoryAt(c), static_cast<int>(i));
            EXPECT_EQ(item.isBought, Rows()[c][i].byDefault) << item.id;
            EXPECT_EQ(item.isEquipped, Rows()[c][i].byDefault) << item.id;
            EXPECT_EQ(Stored(keys::IsBoughtByDefault(c, static_cast<int>(i))),
                      Rows()[c][i].byDefault ? 1 : 0);
        }
    }
    EXPECT_EQ(shop->equippedMasksAndSkinsList[1].shopItem->id, "SK0");
    // No mask is a default, so the first slot starts empty, while SK0 fills the second.
    EXPECT_FALSE(shop->equippedMasksAndSkinsList[0].shopItem);

    Pick(Cat::PISTOL, 1);
    Press(shop->shopUI.buyButton_Coins);
    Pick(Cat::MASK, 1);
    Press(shop->shopUI.buyButton_Coins);
    // SK2 has not been bought. Equipping does not ask for ownership, so it is worn and stored all
    // the same.
    Pick(Cat::SKIN, 2);
    Press(shop->shopUI.equipButton);  // un-equips the default skin
    Rebuild();

    // 8000 - 5000 for P1 - 2000 for MSK1 leaves 1000. Build() does not refill a balance that is
    // already stored.
    EXPECT_EQ(Coins(), StartCoins - 5000 - 2000);
    EXPECT_TRUE(Item(Cat::PISTOL, 1).isBought && Item(Cat::PISTOL, 1).isEquipped);
    EXPECT_FALSE(Item(Cat::PISTOL, 0).isBought);
    EXPECT_TRUE(Item(Cat::MASK, 1).isBought);
    EXPECT_EQ(shop->equippedMasksAndSkinsList[0].shopItem->id, "MSK1");
    // A default comes back at every start; beside another equipped skin, the later one is worn.
    EXPECT_TRUE(Item(Cat::SKIN, 0).isEquipped);
    EXPECT_TRUE(Item(Cat::SKIN, 2).isEquipped);
    EXPECT_EQ(shop->equippedMasksAndSkinsList[1].shopItem->id, "SK2");
    // The owned marks must be right from the start, before a pick has shown the category: MSK1 is
    // marked and MSK0 is not.
    EXPECT_TRUE(shop->shopUI.mainToggleItemsList[5]
                    ->subCategoryTogglesList[1]
                    ->Get<ToggleItem>()
                    ->isBoughtImage->Self()
                    .IsActive());
    EXPECT_FALSE(shop->shopUI.mainToggleItemsList[5]
                     ->subCategoryTogglesList[0]
                     ->Get<ToggleItem>()
                     ->isBoughtImage->Self()
                     .IsActive());
}

TEST_F(ShopCatalogue, PausingSavesAndResumingDoesNot) {
    // Changed in memory with no button pressed, so the pause is what has to write it.
    Item(Cat::SMG, 0).isBought = true;
    runtime->SetPaused(true);
    EXPECT_EQ(Stored(keys::IsBought(2, 0)), 1);
    // Memory now disagrees with storage. If resuming saved as well, the stored 1 would turn into
    // 0.
    Item(Cat::SMG, 0).isBought = false;
    runtime->SetPaused(false);
    EXPECT_EQ(Stored(keys::IsBought(2, 0)), 1);
}

TEST_F(ShopCatalogue, OneShopLastsAndEveryCreationForgetsTheFirstOpeningsPick) {
    EXPECT_EQ(KavrinShop::Instance, shop);
    EXPECT_TRUE(shop->Self().Root().IsActive());
    Settings::SetInt(keys::DefaultPlayerChosen, 1);
    Object& second = AddObject("Second");
    second.Add<KavrinShop>();
    // Asked before the frame runs: the key is deleted during creation, even by a shop that does
    // not stay.
    EXPECT_FALSE(Settings::Has(keys::DefaultPlayerChosen));
    Step();
    EXPECT_EQ(KavrinShop::Instance, shop);
    EXPECT_FALSE(second.Get<KavrinShop>());

    // The advert needs come from the remote record as it stood at creation; the rest keep theirs.
    EXPECT_EQ(shop->NumberOfVideosToUnlockItem[0], 3);
    EXPECT_EQ(shop->NumberOfVideosToUnlockItem[6], 2);
    EXPECT_EQ(shop->NumberOfVideosToUnlockItem[1], 0);
    EXPECT_EQ(shop->NumberOfVideosToUnlockItem.size(), 11u);
}

TEST_F(ShopCatalogue, QueriesAnswerByCategoryAndNoneForOneTheCatalogueLacks) {
    EXPECT_THAT(*shop->GetBoughtShopItemsIndexesByCategory(Cat::PISTOL), IsEmpty());
    EXPECT_FALSE(shop->MoreThanOneItemsBoughtInThisCategory(Cat::PISTOL));
    Item(Cat::PISTOL, 1).isBought = true;
    EXPECT_THAT(*shop->GetBoughtShopItemsIndexesByCategory(Cat::PISTOL), ElementsAre(Pair(1, 0)));
    // One owned item is already enough for true, whatever the name suggests; with none the answer
    // was false.
    EXPECT_TRUE(shop->MoreThanOneItemsBoughtInThisCategory(Cat::PISTOL));
    // The answer is a pointer to the catalogue's own item, and null when nothing in the category
    // is worn.
    EXPECT_EQ(shop->GetEquipedItembyCategory(Cat::RIFLE), &Item(Cat::RIFLE, 0));
    EXPECT_EQ(shop->GetEquipedItembyCategory(Cat::PISTOL), nullptr);

    // Cat::NONE is the last row, the fists. Taking it out leaves a category that can still be
    // asked for but has no entry, and the queries must answer with nothing instead of reading past
    // the end.
    shop->shopItems.pop_back();
    EXPECT_EQ(shop->GetShopItemsByCategory(Cat::NONE), nullptr);
    EXPECT_FALSE(shop->GetBoughtShopItemsIndexesByCategory(Cat::NONE));
    EXPECT_FALSE(shop->MoreThanOneItemsBoughtInThisCategory(Cat::NONE));
}

}  // namespace
