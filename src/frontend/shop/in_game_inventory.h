// The weapon screen of play: a slot for each weapon category and one for bare fists, and for each category
// toggles for the items owned. It sits on the shop's object and knows only shop items: it raises its events
// with an item's id and the hero's weapon set does the equipping. A weapon bought in the shop is put in the
// hero's hand at once.
//
//     openButton.Add<OpenInventoryButton>();  // a button that opens it
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frontend/shop/shop_item.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

class AudioSource;
class Button;
class Image;
namespace KVShop {
class KavrinShop;
class MainToggleItem;
}  // namespace KVShop
namespace Zorvik {
class Weapon;
}

// On a slot's toggle.
class WeaponSlot : public Component {
public:
    KVShop::ShopItemMainCategory slotCategory = KVShop::ShopItemMainCategory::NONE;
    Ref<Image> weaponImage;
};

// The weapon chosen for one category's slot.
struct InventoryEquipedWeapon {
    KVShop::ShopItemMainCategory weaponCategory = KVShop::ShopItemMainCategory::NONE;
    std::optional<KVShop::ShopItem> weapon;
};

struct InventoryUI {
    Ref<Object> inventoryUIObject;
    Ref<Button> closeInventoryButton;
    std::vector<Ref<WeaponSlot>> weaponSlotsList;
    // The category toggle of category p at place p.
    std::vector<Ref<KVShop::MainToggleItem>> mainToggleItemsList;
    Sprite handSprite;

    void EnableSlotByCategory(KVShop::ShopItemMainCategory itemCategory);
    Ref<WeaponSlot> GetSlotByCategory(KVShop::ShopItemMainCategory itemCategory) const;
};

class InGameInventory : public Component {
public:
    static inline Event<const std::string&> equipWeaponByIDEvent;
    static inline Event<> activateFistEvent;
    static inline Event<const Sprite&> changeInventorySpriteEvent;

    InventoryUI m_InventoryUI;
    // One for each weapon category.
    std::vector<InventoryEquipedWeapon> InventoryEquipedWeaponsList;
    KVShop::ShopItemMainCategory selectedCategory = KVShop::ShopItemMainCategory::NONE;
    KVShop::ShopItemMainCategory previousCategory = KVShop::ShopItemMainCategory::NONE;
    Ref<KVShop::KavrinShop> m_Shop;
    int selectedItemToggleIndex = 0;
    // As the event bus last told it; empty for bare fists.
    Ref<Zorvik::Weapon> currentEquippedWeapon;
    bool inventoryInitialized = false;
    // The heads-up display's picture of the weapon in hand.
    Ref<Image> inventoryImageGP;
    Ref<AudioSource> rangedWeaponEquipped, meleeWeaponEquipped;

    void Init_Inventory();
    void InitInv();
    // Over play, which stops until a weapon is picked.
    void OpenInventory();
    // Time runs again, and the screen closes, leaving the shop's screen as it was found. Nothing while the
    // screen is not open: a purchase in the shop switches a slot on, and the shop keeps time stopped.
    void DisableInventory();
    void MainToggleClicked(KVShop::ShopItemMainCategory clickedMainCategory, bool isOn);
    void SubCategoryToggleClicked(int toggleIndex, bool isOn);
    void SlotClicked(KVShop::ShopItemMainCategory category, bool isOn);
    void EquipBoughtItem(KVShop::ShopItemMainCategory itemCategory, KVShop::ShopItem& boughtItem);
    void WeaponEquipped(Ref<Zorvik::Weapon> equippedWeapon);
    void UpdateWeaponImage(const Sprite& newSprite, bool changeSlotImage);
    void UpdateEquippedWeaponImage(bool changeSlotImage);
    void UpdateWeaponImage(const Sprite& newSprite, KVShop::ShopItemMainCategory selectedCategory);
    void UpdateEquippedWeaponByCategory(KVShop::ShopItemMainCategory itemCategory,
                                        const KVShop::ShopItem& boughtItem);
    InventoryEquipedWeapon* GetEquippedInventoryItemByCategory(KVShop::ShopItemMainCategory category);
    void UpdateEquippedItemsInInventory();
    void UpdateMainToggleAndSlots();
    void EquipManually(const std::string& id);
    void EquipCurrentWeaponManually(const std::string& weaponID, KVShop::ShopItemMainCategory cat,
                                    const Sprite& weaponSprite);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowOwnedCategory();
    Sprite PictureOf(KVShop::ShopItemMainCategory category, const KVShop::ShopItem& item) const;

    bool isOpen = false;
    bool shopRootWasShown = false;
};

// On the heads-up display's picture of the weapon in hand.
class InGameInventoryImage : public Component {
public:
    Ref<Image> m_Image;

    void ChangeImage(const Sprite& newSprite);

private:
    void OnCreate() override;
    void OnEnable() override;
};
