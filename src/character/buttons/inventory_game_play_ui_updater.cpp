/*
 * Puts the equipped weapon's picture on every weapon icon, each time the equip event is raised.
 */
#include "character/buttons/inventory_game_play_ui_updater.h"

#include "combat/weapons/character_inventory.h"
#include "combat/weapons/weapon.h"
#include "core/events/event_manager.h"
#include "platform/ui/image.h"

namespace Zorvik {

// The subscription ends with this component.
void InventoryGamePlayUIUpdater::OnInit() {
    EventManager::onEquipWeaponEvent.Add(*this, &InventoryGamePlayUIUpdater::OnEquipWeapon);
    chInventory = Get<CharacterInventory>();
    // Comes after the subscription, so that an equip event raised by this call reaches the icons.
    // The inventory must be on the same object, as it is used unchecked.
    chInventory->OnEquipWeapon(0);
}

void InventoryGamePlayUIUpdater::OnEquipWeapon(const Ref<Weapon>& weapon) {
    const Sprite& picture = weapon ? weapon->weaponImage : combatSprite;
    for (const Ref<Image>& icon : weaponIcon) icon->SetSprite(picture);
}

}  // namespace Zorvik
