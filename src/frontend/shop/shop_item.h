// One row of the shop's catalogue: what an item is called, costs and shows, and whether the player owns and
// wears it. The weapons' rows are matched by `id` against a weapon's `weaponIdShop`.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/sprite.h"

namespace KVShop {

// One bar under an item's description, filled 0..1.
struct ItemUpgrades {
    std::string upgradeName = "Damage";
    Sprite upgradeSprite;
    float upgradeValue = 0.2f;
};

struct ShopItem {
    std::string id;
    std::string itemName = "ItemName";
    std::string description = "THIS IS ITEM DESCRIPTION";
    bool isBoughtByDefault = false;
    bool isBought = false;
    bool isEquipped = false;
    int price = 5000;
    Sprite itemSprite;
    std::vector<ItemUpgrades> upgradesList;

    void LogItemDetails() const;
};

}  // namespace KVShop
