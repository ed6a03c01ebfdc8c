// Everything that the shop sells, in one table: the weapons with the arsenal's ids and values, the masks and
// every form's skins with the wardrobe's names, their prices and what is owned from the start. The shop's
// object copies it into its `KavrinShop`; the screen takes its cards' pictures and the categories' icons from
// here.
//
//     shop.shopItems = catalogue::Classes();
#pragma once

#include <vector>

#include "frontend/shop/shop_item.h"
#include "platform/render/portrait.h"
#include "platform/scene/template.h"

namespace catalogue {

using KVShop::ShopItemMainCategory;

// One class for each category, in category order; the item at place i is the i-th of its category.
std::vector<KVShop::ShopItemsClass> Classes();
// One empty entry for each look category, for the shop to fill with what is worn.
std::vector<KVShop::ShopEquippedMasksAndSkins> WornLook();

// What a category's toggle stores for the watch-advert unlock, an index into `AdvertsToUnlock`. The fists
// are never unlocked so.
int UnlockIndexOf(ShopItemMainCategory category);
// Adverts needed by unlock index. The first eleven are the remote record's; the masks' comes after them.
std::vector<int> AdvertsToUnlock();

// The category's toggle: a Material icon and a short word.
struct Tab {
    const char* icon;
    const char* label;
};
Tab TabOf(ShopItemMainCategory category);

// The subject of the picture on an item's card: the weapon, the robot's head in the mask, or the form in the
// skin. Nothing of it ever runs.
Template PictureOf(ShopItemMainCategory category, const KVShop::ShopItem& item, int place);
// How the card's camera looks at it.
PortraitOptions PictureOptions(ShopItemMainCategory category);

}  // namespace catalogue
