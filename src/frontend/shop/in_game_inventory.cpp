/*
 * Keeps the weapon chosen for each category and turns toggle, slot and purchase events into equip
 * events that carry an item's id. Init_Inventory wires the toggles on creation, while InitInv,
 * which the shop calls after loading its data, fills the chosen weapons from the stored flags. The
 * selected category is shared state: main toggles, weapon slots and purchases set it, and the item
 * toggles and the slot picture read it. The equipped weapon comes back through WeaponEquipped, and
 * what that stores decides the sound and the picture.
 */
#include "frontend/shop/in_game_inventory.h"

#include <cctype>

#include "combat/weapons/weapon.h"
#include "core/events/event_manager.h"
#include "frontend/shop/kavrin_shop.h"
#include "frontend/shop/open_inventory_button.h"
#include "frontend/shop/shop_ui.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

using KVShop::ShopItem;
using KVShop::ShopItemMainCategory;

namespace {

// A null slot gives a null toggle, so callers need only one check.
Ref<Toggle> ToggleOf(const Ref<WeaponSlot>& slot) { return slot ? slot->Get<Toggle>() : Ref<Toggle>(); }

// All the digits of an id, in order, as one number: "SMG2" gives 2. None when it has no digit.
std::optional<int> PlaceInId(const std::string& id) {
    std::optional<int> place;
    for (const char c : id) {
        // For "SMG12" the place goes from 1 to 1 * 10 + 2 = 12. The cast is needed because isdigit
        // is undefined for a negative char.
        if (std::isdigit(static_cast<unsigned char>(c))) place = place.value_or(0) * 10 + (c - '0');
    }
    return place;
}

}  // namespace

void InGameInventory::OnCreate() { Init_Inventory(); }

// Each toggle calls in with its place in the screen's lists; a slot with the category it holds.

void InGameInventory::Init_Inventory() {
    if (!m_Shop) m_Shop = Get<KavrinShop>();
    InventoryUI& ui = m_InventoryUI;
    if (ui.closeInventoryButton)
        ui.closeInventoryButton->OnClick.Add(*this, &InGameInventory::DisableInventory);
    for (size_t n = 0; n < ui.mainToggleItemsList.size(); ++n) {
        const Ref<KVShop::MainToggleItem>& main = ui.mainToggleItemsList[n];
        if (!main) continue;
        if (const Ref<Toggle> toggle = main->Get<Toggle>()) {
            // The place is captured and the list is read again at click time, so the list must not
            // be shortened or reordered once this has run.
            toggle->OnValueChanged.Add(*this, [this, n](bool isOn) {
                MainToggleClicked(m_InventoryUI.mainToggleItemsList[n]->category, isOn);
            });
        }
        for (size_t t = 0; t < main->subCategoryTogglesList.size(); ++t) {
            if (const Ref<Toggle>& item = main->subCategoryTogglesList[t]) {
                // Only the place within the row is passed on. The category comes from
                // selectedCategory when the click arrives, so that must match the row on show.
                item->OnValueChanged.Add(
                    *this, [this, t](bool isOn) { SubCategoryToggleClicked(static_cast<int>(t), isOn); });
            }
        }
    }
    for (size_t j = 0; j < ui.weaponSlotsList.size(); ++j) {
        if (const Ref<Toggle> toggle = ToggleOf(ui.weaponSlotsList[j])) {
            toggle->OnValueChanged.Add(*this, [this, j](bool isOn) {
                SlotClicked(m_InventoryUI.weaponSlotsList[j]->slotCategory, isOn);
            });
        }
    }
    inventoryInitialized = true;
}

void InGameInventory::OnEnable() {
    OpenInventoryButton::buttonClickedEvent.Add(*this, &InGameInventory::OpenInventory);
    KavrinShop::itemBoughtEvent.Add(*this, &InGameInventory::EquipBoughtItem);
    KVShop::ShopItemsClass::itemBoughtEvent.Add(*this, &InGameInventory::EquipBoughtItem);
    Zorvik::EventManager::onEquipWeaponEvent.Add(*this, &InGameInventory::WeaponEquipped);
    // Gives the item toggles a category to work on from the start. With no pistol owned the
    // selection still changes, but the toggles stay as they were.
    MainToggleClicked(ShopItemMainCategory::PISTOL, true);
}

// Mirrors OnEnable: a subscription added there needs its removal here, or a disabled inventory
// would go on answering the event.
void InGameInventory::OnDisable() {
    OpenInventoryButton::buttonClickedEvent.Remove(*this, &InGameInventory::OpenInventory);
    KavrinShop::itemBoughtEvent.Remove(*this, &InGameInventory::EquipBoughtItem);
    KVShop::ShopItemsClass::itemBoughtEvent.Remove(*this, &InGameInventory::EquipBoughtItem);
    Zorvik::EventManager::onEquipWeaponEvent.Remove(*this, &InGameInventory::WeaponEquipped);
}

void InGameInventory::InitInv() {
    // Looked up here as well, so that this call does not depend on Init_Inventory having run
    // first.
    if (!m_Shop) m_Shop = Get<KavrinShop>();
    // Fills the entries from the equipped flags, so it has to come before the loop below, which
    // takes its pictures from them.
    UpdateEquippedItemsInInventory();
    UpdateMainToggleAndSlots();
    // Each slot starts on the picture of the item that its category wears, as stored.
    for (const InventoryEquipedWeapon& entry : InventoryEquipedWeaponsList) {
        const Ref<WeaponSlot> slot = m_InventoryUI.GetSlotByCategory(entry.weaponCategory);
        if (!slot || !slot->weaponImage || !entry.weapon) continue;
        if (const Sprite picture = PictureOf(entry.weaponCategory, *entry.weapon))
            slot->weaponImage->SetSprite(picture);
    }
}

// The catalogue's picture, or else the one on the item's toggle.
Sprite InGameInventory::PictureOf(ShopItemMainCategory category, const ShopItem& item) const {
    if (item.itemSprite) return item.itemSprite;
    const auto& toggles = m_InventoryUI.mainToggleItemsList;
    const size_t place = static_cast<size_t>(KVShop::ValueOf(category));
    // The number in the id serves as a place counted from 0, so "SMG2" takes its picture from the
    // third toggle of its category. An id without a digit, or with a number past the row's end,
    // gives an empty picture.
    const std::optional<int> at = PlaceInId(item.id);
    if (place >= toggles.size() || !toggles[place] || !at) return {};
    const auto& items = toggles[place]->subCategoryTogglesList;
    if (*at >= static_cast<int>(items.size()) || !items[static_cast<size_t>(*at)]) return {};
    const Ref<KVShop::ToggleItem> card = items[static_cast<size_t>(*at)]->Get<KVShop::ToggleItem>();
    return card && card->ItemImage ? card->ItemImage->GetSprite() : Sprite();
}

// The shop's root goes back as it was found when the screen closes: the hero's landing reads it to know
// whether the shop is open.
void InGameInventory::OpenInventory() {
    const Ref<Object> shopRoot = m_Shop ? m_Shop->shopUI.shopUIParent : Ref<Object>();
    // Noted on the first opening only. A repeated call would find the root already shown by this
    // method, and closing would then leave it up.
    if (shopRoot && !isOpen) shopRootWasShown = shopRoot->IsShown();
    isOpen = true;
    Time::SetScale(0);
    if (shopRoot) shopRoot->Show();
    if (m_InventoryUI.inventoryUIObject) m_InventoryUI.inventoryUIObject->Show();
    ShowOwnedCategory();
}

// The owned weapons of the category last chosen, or else of the first category that has any, so the screen
// never opens on an empty row.
void InGameInventory::ShowOwnedCategory() {
    if (!m_Shop) return;
    // The last choice also turns up again in the loop that follows. By then it has been found to
    // own nothing, or been skipped, so the repeat changes nothing.
    std::vector<ShopItemMainCategory> order = {selectedCategory};
    for (int value = 0; value <= KVShop::ValueOf(ShopItemMainCategory::RIFLE); ++value)
        order.push_back(KVShop::CategoryAt(value));
    for (const ShopItemMainCategory category : order) {
        if (category == ShopItemMainCategory::NONE || KVShop::IsLook(category)) continue;
        const auto owned = m_Shop->GetBoughtShopItemsIndexesByCategory(category);
        if (!owned || owned->empty()) continue;
        MainToggleClicked(category, true);
        return;
    }
}

void InGameInventory::DisableInventory() {
    if (!isOpen) return;
    isOpen = false;
    Time::SetScale(1);
    if (m_InventoryUI.inventoryUIObject) m_InventoryUI.inventoryUIObject->Hide();
    const Ref<Object> shopRoot = m_Shop ? m_Shop->shopUI.shopUIParent : Ref<Object>();
    if (shopRoot && !shopRootWasShown) shopRoot->Hide();
}

void InGameInventory::MainToggleClicked(ShopItemMainCategory clickedMainCategory, bool isOn) {
    // This runs for a toggle going off as well: the selection then stays, both categories become
    // equal, and the selected row is drawn again.
    previousCategory = selectedCategory;
    if (isOn) selectedCategory = clickedMainCategory;
    if (!m_Shop) return;
    const auto owned = m_Shop->GetBoughtShopItemsIndexesByCategory(selectedCategory);
    // A category with nothing owned leaves the screen as it was.
    if (!owned || owned->empty()) return;
    const auto& toggles = m_InventoryUI.mainToggleItemsList;
    for (const Ref<KVShop::MainToggleItem>& main : toggles) {
        if (!main) continue;
        // All rows are reset before the selected one is enabled, so the row of the category left
        // behind does not stay on.
        main->EnableSubToggles(false);
        if (main->selectImage) main->selectImage->Self().Hide();
    }
    // A negative value would turn into a huge one in this cast, so the single bound check below
    // covers both ends.
    const size_t place = static_cast<size_t>(KVShop::ValueOf(selectedCategory));
    if (place >= toggles.size() || !toggles[place]) return;
    if (toggles[place]->selectImage) toggles[place]->selectImage->Self().Show();
    const InventoryEquipedWeapon* entry = GetEquippedInventoryItemByCategory(selectedCategory);
    // Returning here leaves the category marked but its item toggles not enabled, as there is no
    // chosen weapon to mark among them.
    if (!entry || !entry->weapon) return;
    const std::optional<int> chosen = PlaceInId(entry->weapon->id);
    if (!chosen) return;
    toggles[place]->EnableSubToggles(*owned, true, *chosen);
    // That marks the first item too; only the one chosen stays marked.
    for (const Ref<Toggle>& item : toggles[place]->subCategoryTogglesList) {
        if (item && item->CheckMark()) item->CheckMark()->SetActive(item->IsOn());
    }
}

void InGameInventory::SubCategoryToggleClicked(int toggleIndex, bool isOn) {
    // Going off is ignored, so moving from one item to another equips once, for the item that
    // comes on.
    if (!isOn || !m_Shop) return;
    selectedItemToggleIndex = toggleIndex;
    std::vector<ShopItem>* items = m_Shop->GetShopItemsByCategory(selectedCategory);
    if (!items || toggleIndex < 0 || toggleIndex >= static_cast<int>(items->size())) return;
    // A reference, so the equipped flag lands in the shop's own list, where SaveData finds it. The
    // inventory's entry below gets a copy of the item.
    ShopItem& item = (*items)[static_cast<size_t>(toggleIndex)];
    item.isEquipped = true;
    if (InventoryEquipedWeapon* entry = GetEquippedInventoryItemByCategory(selectedCategory))
        entry->weapon = item;
    // Raised before the picture is updated, because the update reads currentEquippedWeapon, which
    // WeaponEquipped sets when the new weapon is announced.
    equipWeaponByIDEvent.Raise(item.id);
    UpdateEquippedWeaponImage(true);
}

void InGameInventory::SlotClicked(ShopItemMainCategory category, bool isOn) {
    if (!isOn) return;
    // NONE stands for bare fists. It leaves selectedCategory alone, so the next opening still
    // starts from the last weapon category.
    if (category == ShopItemMainCategory::NONE) {
        activateFistEvent.Raise();
    } else {
        selectedCategory = category;
        const InventoryEquipedWeapon* entry = GetEquippedInventoryItemByCategory(category);
        if (entry && entry->weapon && !entry->weapon->id.empty())
            equipWeaponByIDEvent.Raise(entry->weapon->id);
    }
    // Only the heads-up picture changes here. Passing true would also put the picture on the slot
    // of selectedCategory, which for bare fists is still a weapon's slot.
    UpdateEquippedWeaponImage(false);
    // The hero's weapon set has announced the new weapon by now.
    if (currentEquippedWeapon) {
        const bool melee = currentEquippedWeapon->weaponType == Zorvik::WeaponType::MeleeWeapon;
        const Ref<AudioSource>& sound = melee ? meleeWeaponEquipped : rangedWeaponEquipped;
        if (sound) sound->Play();
    }
    DisableInventory();
}

void InGameInventory::EquipBoughtItem(ShopItemMainCategory itemCategory, ShopItem& boughtItem) {
    previousCategory = selectedCategory;
    selectedCategory = itemCategory;
    // A look is recorded as the selected category but goes no further, since it has no weapon to
    // equip and no slot to update.
    if (KVShop::IsLook(itemCategory)) return;
    if (itemCategory == ShopItemMainCategory::NONE) {
        activateFistEvent.Raise();
    } else {
        boughtItem.isEquipped = true;
        // In the hero's hand at once.
        equipWeaponByIDEvent.Raise(boughtItem.id);
    }
    // This reads the shop's bought flags, so the item must already be flagged as bought when the
    // event arrives, or the slot of a first purchase would stay off.
    UpdateMainToggleAndSlots();
    // The slot that comes on equips its category's weapon, so that must be the one bought by then.
    UpdateEquippedWeaponByCategory(itemCategory, boughtItem);
    UpdateEquippedWeaponImage(true);
}

void InGameInventory::WeaponEquipped(Ref<Zorvik::Weapon> equippedWeapon) {
    currentEquippedWeapon = equippedWeapon;
    // Bare fists, or a weapon without a picture, leave the heads-up picture as it was. The hand
    // picture is put in by UpdateEquippedWeaponImage.
    if (equippedWeapon && equippedWeapon->weaponImage) UpdateWeaponImage(equippedWeapon->weaponImage, false);
}

void InGameInventory::UpdateWeaponImage(const Sprite& newSprite, bool changeSlotImage) {
    if (changeSlotImage) {
        // The slot is found by selectedCategory, not by the weapon, so callers that pass true must
        // have set the category first.
        if (const Ref<WeaponSlot> slot = m_InventoryUI.GetSlotByCategory(selectedCategory)) {
            if (slot->weaponImage) slot->weaponImage->SetSprite(newSprite);
            // A slot that was off is clicked by this, and so equips and closes the screen.
            if (const Ref<Toggle> toggle = slot->Get<Toggle>()) toggle->SetOn(true);
        }
    }
    if (inventoryImageGP) inventoryImageGP->SetSprite(newSprite);
}

void InGameInventory::UpdateEquippedWeaponImage(bool changeSlotImage) {
    const bool pictured = currentEquippedWeapon && currentEquippedWeapon->weaponImage;
    UpdateWeaponImage(pictured ? currentEquippedWeapon->weaponImage : m_InventoryUI.handSprite,
                      changeSlotImage);
}

// Unlike the other overload, this one is told the category, leaves the slot's toggle alone, and
// announces the picture by an event instead of setting inventoryImageGP. The event goes out even
// when no slot matches.
void InGameInventory::UpdateWeaponImage(const Sprite& newSprite, ShopItemMainCategory category) {
    if (const Ref<WeaponSlot> slot = m_InventoryUI.GetSlotByCategory(category); slot && slot->weaponImage)
        slot->weaponImage->SetSprite(newSprite);
    changeInventorySpriteEvent.Raise(newSprite);
}

void InGameInventory::UpdateEquippedWeaponByCategory(ShopItemMainCategory itemCategory,
                                                     const ShopItem& boughtItem) {
    for (InventoryEquipedWeapon& entry : InventoryEquipedWeaponsList) {
        // An entry that already holds this id is kept, and any other weapon is replaced by a copy.
        // No entry is added for a category that lacks one.
        if (entry.weaponCategory == itemCategory && (!entry.weapon || entry.weapon->id != boughtItem.id))
            entry.weapon = boughtItem;
    }
}

// The pointer leads into InventoryEquipedWeaponsList, so it must not be kept while that list may
// grow or be replaced. A category without an entry gives null.
InventoryEquipedWeapon* InGameInventory::GetEquippedInventoryItemByCategory(ShopItemMainCategory category) {
    for (InventoryEquipedWeapon& entry : InventoryEquipedWeaponsList) {
        if (entry.weaponCategory == category) return &entry;
    }
    return nullptr;
}

// In the catalogue's order, so a later equipped item of a category wins.
void InGameInventory::UpdateEquippedItemsInInventory() {
    if (!m_Shop) return;
    for (const KVShop::ShopItemsClass& itemsClass : m_Shop->shopItems) {
        for (const ShopItem& item : itemsClass.items) {
            // A category with no equipped item is left with the weapon its entry already had.
            if (!item.isEquipped) continue;
            for (InventoryEquipedWeapon& entry : InventoryEquipedWeaponsList) {
                if (entry.weaponCategory == itemsClass.itemCategory) entry.weapon = item;
            }
        }
    }
}

void InGameInventory::UpdateMainToggleAndSlots() {
    if (!m_Shop) return;
    for (const Ref<KVShop::MainToggleItem>& main : m_InventoryUI.mainToggleItemsList) {
        // Categories are only ever switched on here. One with nothing bought is skipped, not
        // hidden, so its starting state must come from elsewhere.
        if (!main || !m_Shop->MoreThanOneItemsBoughtInThisCategory(main->category)) continue;
        main->Self().Show();
        m_InventoryUI.EnableSlotByCategory(main->category);
    }
}

// Leaves the entries, the selected category and the slot pictures to others; the weapon's
// announcement may still change the heads-up picture.
void InGameInventory::EquipManually(const std::string& id) { equipWeaponByIDEvent.Raise(id); }

void InGameInventory::EquipCurrentWeaponManually(const std::string& weaponID, ShopItemMainCategory cat,
                                                 const Sprite& weaponSprite) {
    // Stops both events, the equip and the change of picture, for an empty id.
    if (weaponID.empty()) return;
    equipWeaponByIDEvent.Raise(weaponID);
    UpdateWeaponImage(weaponSprite, cat);
}

// Goes through the whole list, so all slots of the category come on, whereas GetSlotByCategory
// stops at the first.
void InventoryUI::EnableSlotByCategory(ShopItemMainCategory itemCategory) {
    for (const Ref<WeaponSlot>& slot : weaponSlotsList) {
        if (!slot || slot->slotCategory != itemCategory) continue;
        if (const Ref<Toggle> toggle = slot->Get<Toggle>()) toggle->SetInteractable(true);
        if (slot->weaponImage) slot->weaponImage->Self().Show();
    }
}

Ref<WeaponSlot> InventoryUI::GetSlotByCategory(ShopItemMainCategory itemCategory) const {
    for (const Ref<WeaponSlot>& slot : weaponSlotsList) {
        if (slot && slot->slotCategory == itemCategory) return slot;
    }
    return {};
}

void InGameInventoryImage::OnCreate() { m_Image = Get<Image>(); }

// Registers on each enabling, so the display enabled last receives the pictures. If the shop or
// its inventory is not there yet, nothing is registered until the next enabling.
void InGameInventoryImage::OnEnable() {
    if (KavrinShop::Instance && KavrinShop::Instance->shopInventory)
        KavrinShop::Instance->shopInventory->inventoryImageGP = m_Image;
}

void InGameInventoryImage::ChangeImage(const Sprite& newSprite) {
    if (m_Image) m_Image->SetSprite(newSprite);
}
