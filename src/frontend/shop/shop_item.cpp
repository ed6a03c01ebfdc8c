/*
 * Turns a category into its heading, and moves a category's ownership flags out to the settings.
 * Saving writes two integers, 1 or 0, for each row under keys made from its id. Loading reads no
 * settings: it marks the default rows as owned and worn, and announces them.
 */
#include "frontend/shop/shop_item.h"

#include "core/settings/keys.h"
#include "platform/base/log.h"
#include "platform/storage/settings.h"

namespace KVShop {

const char* CaptionOf(ShopItemMainCategory category) {
    switch (category) {
        case ShopItemMainCategory::MELEE: return "MELEE";
        case ShopItemMainCategory::PISTOL: return "PISTOL";
        case ShopItemMainCategory::SMG: return "SMG";
        case ShopItemMainCategory::SHOTGUN: return "SHOTGUN";
        case ShopItemMainCategory::RIFLE: return "RIFLE";
        case ShopItemMainCategory::MASK: return "MASK";
        case ShopItemMainCategory::SKIN: return "SKIN";
        case ShopItemMainCategory::VEHICLES: return "Hover";
        case ShopItemMainCategory::VEHICLES2: return "Car";
        case ShopItemMainCategory::PANTHER: return "Panther";
        case ShopItemMainCategory::CROCODILE: return "Bike";
        case ShopItemMainCategory::EAGLE: return "Bat";
        case ShopItemMainCategory::NONE: return "NONE";
    }
    // Reached only by a value that has no enumerator, such as CategoryAt(13).
    return "";
}

void ShopItem::LogItemDetails() const { Log::Debug("{} bought : {}", itemName, isBought ? "True" : "False"); }

void ShopItemsClass::Save() const {
    for (const ShopItem& item : items) {
        Settings::SetInt(keys::ItemBought(item.id), item.isBought ? 1 : 0);
        Settings::SetInt(keys::ItemEquipped(item.id), item.isEquipped ? 1 : 0);
    }
}

void ShopItemsClass::Load() {
    for (ShopItem& item : items) {
        if (!item.isBoughtByDefault) continue;
        // Both flags are set before the event, so listeners receive a row that is already owned
        // and worn.
        item.isBought = item.isEquipped = true;
        itemBoughtEvent.Raise(itemCategory, item);
    }
}

}  // namespace KVShop
