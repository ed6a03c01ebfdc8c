// Keeps the heads-up weapon icons on the equipped weapon: the fists' picture when the hero is unarmed, the
// weapon's own otherwise. It sits beside the hero's inventory, and the scene binds `OnInit` to the hub's
// start, which also hands the hero the inventory's first weapon.
//
//     auto& icons = rig.Add<InventoryGamePlayUIUpdater>();
//     icons.weaponIcon = {fireIcon, switchIcon};
//     hub.onInit.Bind(icons, &InventoryGamePlayUIUpdater::OnInit);
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

class Image;

namespace Zorvik {

class CharacterInventory;
class Weapon;

class InventoryGamePlayUIUpdater : public Component {
public:
    // Bare fists.
    Sprite combatSprite;
    std::vector<Ref<Image>> weaponIcon;
    Ref<CharacterInventory> chInventory;

    // Listens to the equipped weapon from now on, and equips the first.
    void OnInit();
    // Empty for the fists.
    void OnEquipWeapon(const Ref<Weapon>& weapon);
};

}  // namespace Zorvik
