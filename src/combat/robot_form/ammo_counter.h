// The jet robot's ammunition window: the selected kit gun's cartridges in the magazine and in reserve, a hint
// once when both run out, and the refill that the energy chargers give.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class ShooterGun;
class Text;

class AmmoCounter : public Component {
public:
    // What the hint of an empty gun is called by the play manager.
    static constexpr int EmptyGunHint = 5;
    // The reserves of guns 0 to 3 after a refill.
    static constexpr int FullReserves[] = {70, 250, 140, 300};

    static inline Ref<AmmoCounter> Instance;

    Ref<Text> MagCounter, InventoryCounter;
    int SelectedWeapon = 0;
    std::vector<Ref<ShooterGun>> Weapons;
    bool GunEquipped = false;
    // The empty hint has been shown for this dry spell.
    bool AmmoRechargeWarning = false;

    void RechargeAmmo();

private:
    void OnCreate() override { Instance = this; }
    // Out of sight until a gun is taken up.
    void OnStart() override;
    void OnUpdate() override;
};
