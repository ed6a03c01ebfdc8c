// What the shop sells: every row where the rest of the game looks for it.
#include "content/shop/catalogue.h"

#include <set>

#include <gtest/gtest.h>

#include "content/combat/arsenal.h"
#include "content/wardrobe/wardrobe.h"

namespace {

using namespace KVShop;
using enum ShopItemMainCategory;

// Built once and kept until the program ends, so references to its items stay good in all the
// tests.
const std::vector<ShopItemsClass>& Catalogue() {
    static const std::vector<ShopItemsClass> classes = catalogue::Classes();
    return classes;
}

const ShopItem& Item(ShopItemMainCategory category, int place) {
    // Both lookups use at(), so a category or place that does not exist throws and fails the test
    // instead of reading past the end. Using the category's value as an index relies on the order
    // that the next test checks.
    return Catalogue().at(ValueOf(category)).items.at(place);
}

TEST(ShopStock, EachClassHoldsItsOwnCategoryAtItsPlaceWithTenItemsAtMost) {
    // Asserted rather than expected, as the loop below indexes the list by each place up to
    // CategoryCount.
    ASSERT_EQ(Catalogue().size(), size_t(CategoryCount));
    std::set<std::string> ids;
    for (int place = 0; place < CategoryCount; ++place) {
        const ShopItemsClass& items = Catalogue()[place];
        EXPECT_EQ(ValueOf(items.itemCategory), place);
        EXPECT_FALSE(items.items.empty()) << place;
        EXPECT_LE(items.items.size(), 10u) << "a stored key names one item only up to ten; class " << place;
        for (const ShopItem& item : items.items) {
            // The set spans all the classes, so an id may not come back even in another category.
            EXPECT_TRUE(ids.insert(item.id).second) << item.id << " twice";
            // Whole thousands, such as the 5000 that the shop's label writes as "5 K". Zero passes
            // this check too, which is why a price above zero is asked for separately; only the
            // NONE class may be free.
            EXPECT_EQ(item.price % 1000, 0) << item.id;
            if (items.itemCategory != NONE) {
                EXPECT_GT(item.price, 0) << item.id;
            }
            for (const ItemUpgrades& bar : item.upgradesList) {
                // A bar's value is a share of the full bar: above 0, so that something shows, and
                // at most 1.
                EXPECT_GT(bar.upgradeValue, 0) << item.id << " " << bar.upgradeName;
                EXPECT_LE(bar.upgradeValue, 1) << item.id << " " << bar.upgradeName;
            }
        }
    }
}

// The hero's weapon set equips by these ids, and the weapon screen reads the place from their digits.
TEST(ShopStock, WeaponsAreTheArsenalsInItsCategoriesWithTheirPlaceInTheirIds) {
    std::set<std::string> armed;
    for (const arsenal::Stats& stats : arsenal::AllStats()) armed.insert(stats.shopId);
    std::set<std::string> sold;
    for (ShopItemMainCategory category : {MELEE, PISTOL, SMG, SHOTGUN, RIFLE}) {
        const auto& items = Catalogue()[ValueOf(category)].items;
        // Asserted because the loop reads three places. Five categories of three make fifteen
        // weapons.
        ASSERT_EQ(items.size(), 3u) << CaptionOf(category);
        for (int place = 0; place < 3; ++place) {
            const std::string& id = items[place].id;
            sold.insert(id);
            // The last character is taken as a digit, so "SMG2" must stand at place 2. This works
            // only while a place is a single digit.
            EXPECT_EQ(id.back() - '0', place) << id;
            EXPECT_FALSE(arsenal::ModelOf(id).mesh == nullptr) << id << " has a picture";
            // A melee weapon has two bars and a gun has four; the comparisons at the end of this
            // test rely on the guns having at least two.
            EXPECT_EQ(items[place].upgradesList.size(), category == MELEE ? 2u : 4u) << id;
        }
    }
    // Equal sets rule out both mistakes: a weapon for sale that the arsenal lacks, and one in the
    // arsenal that cannot be bought.
    EXPECT_EQ(sold, armed);
    // The purchase in shop_object_test.cpp counts on this price: it starts with 8000 coins and
    // expects 3000 to be left.
    EXPECT_EQ(Item(PISTOL, 1).price, 5000);
    EXPECT_EQ(Item(RIFLE, 2).itemName, "Rocket Launcher");
    // The sniper hits harder, the sub-machine gun fires faster.
    EXPECT_GT(Item(RIFLE, 1).upgradesList[0].upgradeValue, Item(RIFLE, 0).upgradesList[0].upgradeValue);
    EXPECT_GT(Item(SMG, 0).upgradesList[1].upgradeValue, Item(SHOTGUN, 0).upgradesList[1].upgradeValue);
}

// A mask is found by its face prop's id; a skin by the digit at its category's index, which is its place.
TEST(ShopStock, LooksCarryTheWardrobesNamesAndIdsThatTheUpdaterReads) {
    const auto masks = wardrobe::Masks();
    // The sizes must agree before the loop, which uses one place to index both lists.
    ASSERT_EQ(Catalogue()[ValueOf(MASK)].items.size(), masks.size());
    for (int place = 0; place < int(masks.size()); ++place) {
        EXPECT_EQ(Item(MASK, place).id, wardrobe::MaskId(place));
        EXPECT_EQ(Item(MASK, place).itemName, masks[place].name);
    }

    const struct {
        ShopItemMainCategory category;
        wardrobe::Form form;
        // The index of the digit in the id, which also fixes the id's length: with 2, an id has
        // three characters and the last one is the digit.
        size_t digitAt;
    } skins[] = {{SKIN, wardrobe::Form::Robot, 2},          {VEHICLES, wardrobe::Form::Lirra, 1},
                 {VEHICLES2, wardrobe::Form::Car, 2},       {PANTHER, wardrobe::Form::Panther, 2},
                 {CROCODILE, wardrobe::Form::Crocodile, 2}, {EAGLE, wardrobe::Form::Eagle, 2}};
    for (const auto& [category, form, digitAt] : skins) {
        const auto looks = wardrobe::SkinsOf(form);
        const auto& items = Catalogue()[ValueOf(category)].items;
        ASSERT_EQ(items.size(), looks.size()) << CaptionOf(category);
        for (int place = 0; place < int(items.size()); ++place) {
            // The length is asserted first, so that the character read on the next line exists.
            ASSERT_EQ(items[place].id.size(), digitAt + 1) << items[place].id;
            EXPECT_EQ(items[place].id[digitAt] - '0', place) << items[place].id;
            EXPECT_EQ(items[place].itemName, looks[place].name);
        }
    }
    EXPECT_EQ(Catalogue()[ValueOf(SKIN)].items.size(), 4u);
    EXPECT_EQ(masks.size(), 4u);
}

TEST(ShopStock, OnlyTheFirstRifleTheFistsAndEveryFormsFirstSkinButThePanthersAreOwned) {
    std::set<std::string> owned;
    for (const ShopItemsClass& items : Catalogue())
        for (const ShopItem& item : items.items)
            if (item.isBoughtByDefault) owned.insert(item.id);
    // Seven ids in all. Comparing whole sets catches an item given away by mistake as well as one
    // that should be owned and is not.
    const std::set<std::string> expected{Item(RIFLE, 0).id,    Item(NONE, 0).id,      Item(SKIN, 0).id,
                                         Item(VEHICLES, 0).id, Item(VEHICLES2, 0).id, Item(CROCODILE, 0).id,
                                         Item(EAGLE, 0).id};
    EXPECT_EQ(owned, expected);
    EXPECT_EQ(Item(RIFLE, 0).id, "R0");
    ASSERT_EQ(Catalogue()[ValueOf(NONE)].items.size(), 1u);
}

// Every toggle's unlock index has a count of adverts, and the remote record's eleven are the robot's to
// the last gun's.
TEST(ShopStock, EveryCategoryStoresAnUnlockIndexThatHasACount) {
    const std::vector<int> needed = catalogue::AdvertsToUnlock();
    EXPECT_GE(needed.size(), 11u);
    std::set<int> indexes;
    for (int place = 0; place < CategoryCount; ++place) {
        const ShopItemMainCategory category = CategoryAt(place);
        // The index is not the category's place: the pistols are at place 1, yet
        // shop_object_test.cpp finds 7 stored for them.
        const int index = catalogue::UnlockIndexOf(category);
        // The index picks an entry in the list of counts, so it has to be below the list's size.
        // NONE must meet this too.
        EXPECT_LT(index, int(needed.size())) << CaptionOf(category);
        if (category != NONE) {
            // Two categories with one index would read the same count of adverts. NONE is left
            // out, as it may use an index that another category has.
            EXPECT_TRUE(indexes.insert(index).second) << CaptionOf(category) << " shares";
        }
    }
    EXPECT_EQ(catalogue::UnlockIndexOf(SKIN), 0);
    EXPECT_EQ(catalogue::UnlockIndexOf(VEHICLES), 1);
    EXPECT_EQ(catalogue::UnlockIndexOf(PANTHER), 2);
    EXPECT_EQ(catalogue::UnlockIndexOf(VEHICLES2), 5);
    EXPECT_EQ(catalogue::UnlockIndexOf(RIFLE), 10);
}

}  // namespace
