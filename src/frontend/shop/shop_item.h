// The rows of the shop's catalogue: what an item is called, costs and shows, and whether the player owns and
// wears it. A weapon's row is matched by `id` against a weapon's `weaponIdShop`; a mask's against a face
// prop's `shopID`; a skin's id ends in the digit of its place in its category.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/ui/sprite.h"

namespace KVShop {

// Stored as an integer; a class's place in the catalogue is its category's value.
enum class ShopItemMainCategory : int {
    MELEE = 0,
    PISTOL = 1,
    SMG = 2,
    SHOTGUN = 3,
    RIFLE = 4,
    MASK = 5,
    SKIN = 6,
    VEHICLES = 7,   // Lirra's skins
    VEHICLES2 = 8,  // the car's
    PANTHER = 9,
    CROCODILE = 10,
    EAGLE = 11,
    NONE = 12,  // bare fists
};
inline constexpr int CategoryCount = 13;

constexpr int ValueOf(ShopItemMainCategory category) { return static_cast<int>(category); }
constexpr ShopItemMainCategory CategoryAt(int value) { return static_cast<ShopItemMainCategory>(value); }

// The groups that the rules test by range.
constexpr bool IsRanged(ShopItemMainCategory c) { return ValueOf(c) >= 1 && ValueOf(c) <= 4; }
constexpr bool IsWeapon(ShopItemMainCategory c) { return ValueOf(c) <= 4 || c == ShopItemMainCategory::NONE; }
constexpr bool IsLook(ShopItemMainCategory c) { return ValueOf(c) >= 5 && ValueOf(c) <= 11; }
constexpr bool IsFormSkin(ShopItemMainCategory c) { return ValueOf(c) >= 7 && ValueOf(c) <= 11; }
// The mask and the form skins: these hide the weapons and turn the preview's camera to the face.
constexpr bool ShowsFace(ShopItemMainCategory c) { return c == ShopItemMainCategory::MASK || IsFormSkin(c); }
constexpr bool HasUnequip(ShopItemMainCategory c) {
    return c == ShopItemMainCategory::MASK || c == ShopItemMainCategory::SKIN;
}

// What the shop's heading says for a category: its name, but the forms' own words for the form skins.
const char* CaptionOf(ShopItemMainCategory category);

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

// One category of the catalogue.
struct ShopItemsClass {
    // Raised by `Load` for each default item. Nothing calls `Load`: the shop's own load does its work.
    static inline Event<ShopItemMainCategory, ShopItem&> itemBoughtEvent;

    ShopItemMainCategory itemCategory = ShopItemMainCategory::MELEE;
    std::vector<ShopItem> items;

    // Under the item's id followed by "Bought" and "Equipped".
    void Save() const;
    void Load();
};

struct unlockedStatus {
    unlockedStatus(bool isBought, bool isEquipped) : isBought(isBought), isEquipped(isEquipped) {}
    bool isBought;
    bool isEquipped;
};

// What the hero wears in one look category. The shop holds one for each, pointing into its catalogue.
struct ShopEquippedMasksAndSkins {
    ShopItemMainCategory weaponCategory = ShopItemMainCategory::MASK;
    std::optional<ShopItem> shopItem;
};

}  // namespace KVShop
