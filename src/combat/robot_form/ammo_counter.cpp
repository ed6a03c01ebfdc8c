/*
 * The window polls the selected gun every update and writes its counts, while
 * `AmmoRechargeWarning` acts as a latch for the hint. Any cartridge in that gun, or a refill,
 * releases the latch.
 */
#include "combat/robot_form/ammo_counter.h"

#include <string>

#include "gameplay/manager/game_manager.h"
#include "platform/kits/shooter/shooter_gun.h"
#include "platform/ui/text.h"

void AmmoCounter::OnStart() {
    if (!GunEquipped) Hide();
}

void AmmoCounter::OnUpdate() {
    if (!GunEquipped || SelectedWeapon < 0 || SelectedWeapon >= static_cast<int>(Weapons.size())) return;
    const Ref<ShooterGun>& gun = Weapons[SelectedWeapon];
    if (!gun) return;
    if (InventoryCounter) InventoryCounter->SetText(std::to_string(gun->ReserveAmmo));
    if (MagCounter) MagCounter->SetText(std::to_string(gun->LoadedAmmo));
    const bool dry = gun->ReserveAmmo == 0 && gun->LoadedAmmo == 0;
    if (!dry) {
        AmmoRechargeWarning = false;
    } else if (!AmmoRechargeWarning) {
        AmmoRechargeWarning = true;
        if (GameManager::Instance) GameManager::Instance->ShowInteractableTutorialBox(EmptyGunHint);
    }
}

void AmmoCounter::RechargeAmmo() {
    // Bounded by both lists: with two guns only 70 and 250 are handed out, and a fifth gun would
    // keep its reserve.
    for (size_t i = 0; i < std::size(FullReserves) && i < Weapons.size(); ++i) {
        // Set, not added: a reserve of 20 becomes 70, not 90. The magazine is left alone.
        if (Weapons[i]) Weapons[i]->ReserveAmmo = FullReserves[i];
    }
    AmmoRechargeWarning = false;
}
