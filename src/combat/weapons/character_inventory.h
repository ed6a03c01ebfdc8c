// Which of the rig's weapons is equipped. It shows nothing itself: it shows or hides weapon objects and
// announces the equipped one on `EventManager::onEquipWeaponEvent` (empty for bare fists), and the abilities
// derive their state from that announcement alone. The shop's preview robot carries a second one, marked
// `isShopInventory`, which previews weapons without asking whether they are owned.
//
//     inventory.OnEquipWeapon(2);  // the third slot; any index below 0 gives the fists
#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace KVShop {
struct ShopItem;
}

namespace Zorvik {

class Weapon;

class CharacterInventory : public Component {
public:
    // Shared by every inventory.
    static inline Event<> playWeaponEquipSoundEvent;
    static inline Event<Ref<Weapon>> SetEquippedWpnEvent;
    static inline Event<Ref<Weapon>> shopWeaponEquippedEvent;

    bool isShopInventory = false;
    // Every weapon the rig carries; the order is the index. An empty slot stands for the fists.
    std::vector<Ref<Weapon>> weapons;
    // Empty: bare fists.
    Ref<Weapon> currentWeapon;
    // −1 stands for the fists.
    int currentIndex = 0;
    Sprite combat;
    // The shop's screen, when empty the lasting shop's: landing re-shows a hidden weapon only while it is
    // closed, and never in a scene without a shop.
    Ref<Object> shopScreen;

    // From the shop: an in-game inventory ignores an item that is not bought.
    void EquipWeaponByID(const KVShop::ShopItem& selectedShopItem);
    // From the in-game weapon screen, which lists only what is owned.
    void EquipWeaponByID(const std::string& weaponID);
    void ActivateFist();
    // Hides the weapon's object; it stays equipped.
    void DisableCurrentWeapon();
    // Leaves `currentIndex` alone. An index past the end gives the fists.
    void OnEquipWeapon(int i);
    // Announces it; showing its object is the abilities' business.
    void EquipWeapon(const Ref<Weapon>& weapon);
    void NextWepon();
    void PreviousWeapon();
    // The first with that shop id, exactly; empty when none has it.
    Ref<Weapon> GetWeaponByID(const std::string& weaponID) const;
    // Landing brings back a weapon that the shop's hide left hidden. The shop's and the weapon screen's
    // events reach it while it is enabled.
    void IsGrounded(bool isGrounded);

private:
    void OnEnable() override;
    void OnDisable() override;

    void HideCurrent();
    void EquipFound(const std::string& weaponID, bool fromShop);
};

}  // namespace Zorvik
