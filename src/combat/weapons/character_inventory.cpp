#include "combat/weapons/character_inventory.h"

#include "character/movement/check_grounded.h"
#include "combat/weapons/weapon.h"
#include "core/events/event_manager.h"
#include "frontend/shop/in_game_inventory.h"
#include "frontend/shop/kavrin_shop.h"
#include "frontend/shop/shop_item.h"
#include "platform/scene/object.h"

namespace Zorvik {

namespace {
using ByItem = void (CharacterInventory::*)(const KVShop::ShopItem&);
using ById = void (CharacterInventory::*)(const std::string&);
}  // namespace

// The shop and the weapon screen reach every weapon set through their events: the hero's and the preview's.
void CharacterInventory::OnEnable() {
    CheckGrounded::onGroundedEvent.Add(*this, &CharacterInventory::IsGrounded);
    KavrinShop::disableWeaponsEvent.Add(*this, &CharacterInventory::DisableCurrentWeapon);
    KavrinShop::equipWeaponByIDEvent.Add(*this, static_cast<ByItem>(&CharacterInventory::EquipWeaponByID));
    InGameInventory::equipWeaponByIDEvent.Add(*this, static_cast<ById>(&CharacterInventory::EquipWeaponByID));
    InGameInventory::activateFistEvent.Add(*this, &CharacterInventory::ActivateFist);
}

void CharacterInventory::OnDisable() {
    CheckGrounded::onGroundedEvent.Remove(*this, &CharacterInventory::IsGrounded);
    KavrinShop::disableWeaponsEvent.Remove(*this, &CharacterInventory::DisableCurrentWeapon);
    KavrinShop::equipWeaponByIDEvent.Remove(*this, static_cast<ByItem>(&CharacterInventory::EquipWeaponByID));
    InGameInventory::equipWeaponByIDEvent.Remove(*this,
                                                 static_cast<ById>(&CharacterInventory::EquipWeaponByID));
    InGameInventory::activateFistEvent.Remove(*this, &CharacterInventory::ActivateFist);
}

void CharacterInventory::HideCurrent() {
    if (currentWeapon) currentWeapon->Hide();
}

void CharacterInventory::EquipWeaponByID(const KVShop::ShopItem& selectedShopItem) {
    if (!isShopInventory && !selectedShopItem.isBought) return;
    EquipFound(selectedShopItem.id, true);
}

void CharacterInventory::EquipWeaponByID(const std::string& weaponID) { EquipFound(weaponID, false); }

// An id that matches nothing leaves the fists, silently, once the old weapon is put away.
void CharacterInventory::EquipFound(const std::string& weaponID, bool fromShop) {
    HideCurrent();
    currentWeapon = GetWeaponByID(weaponID);
    if (!currentWeapon) return;
    const Ref<Weapon> weapon = currentWeapon;
    const bool gun = weapon->weaponType == WeaponType::RangedWeapon;
    // From the shop every gun clicks, previewed or not; from the weapon screen only in play.
    if (gun && (fromShop || !isShopInventory)) playWeaponEquipSoundEvent.Raise();
    weapon->Show();
    if (isShopInventory) {
        shopWeaponEquippedEvent.Raise(weapon);
        return;
    }
    EventManager::DoFireEquipWeapon(weapon);
    SetEquippedWpnEvent.Raise(weapon);
}

void CharacterInventory::ActivateFist() {
    HideCurrent();
    currentWeapon = {};
    EventManager::DoFireEquipWeapon({});
}

void CharacterInventory::DisableCurrentWeapon() { HideCurrent(); }

void CharacterInventory::OnEquipWeapon(int i) {
    HideCurrent();
    const bool inList = i >= 0 && i < static_cast<int>(weapons.size());
    EquipWeapon(inList ? weapons[static_cast<size_t>(i)] : Ref<Weapon>());
}

void CharacterInventory::EquipWeapon(const Ref<Weapon>& weapon) {
    currentWeapon = weapon;
    EventManager::DoFireEquipWeapon(weapon);
}

void CharacterInventory::NextWepon() {
    if (++currentIndex >= static_cast<int>(weapons.size())) currentIndex = -1;
    OnEquipWeapon(currentIndex);
}

void CharacterInventory::PreviousWeapon() {
    if (--currentIndex < -1) currentIndex = static_cast<int>(weapons.size()) - 1;
    OnEquipWeapon(currentIndex);
}

Ref<Weapon> CharacterInventory::GetWeaponByID(const std::string& weaponID) const {
    for (const Ref<Weapon>& weapon : weapons) {
        if (weapon && weapon->weaponIdShop == weaponID) return weapon;
    }
    return {};
}

// Only while the shop's screen is closed: the shop hides the weapon while it shows masks and forms. The
// screen is the lasting shop's unless the rig was given one.
void CharacterInventory::IsGrounded(bool isGrounded) {
    if (!isGrounded) return;
    Ref<Object> screen = shopScreen;
    if (!screen && KavrinShop::Instance) screen = KavrinShop::Instance->shopUI.shopUIParent;
    if (!screen || screen->IsActive()) return;
    if (currentWeapon && !currentWeapon->Self().IsActive()) EquipWeapon(currentWeapon);
}

}  // namespace Zorvik
