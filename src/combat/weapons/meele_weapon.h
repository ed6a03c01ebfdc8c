// A sword, bat or axe: a hit box that the melee attack states switch on and off.
#pragma once

#include "combat/weapons/weapon.h"

namespace Zorvik {

class Hitbox;

class MeeleWeapon : public Weapon {
public:
    Ref<Hitbox> hitbox;

    MeeleWeapon() { weaponType = WeaponType::MeleeWeapon; }

    // True is a fresh activation, which forgets whom it has already hit.
    void EnableDistableTrigger(bool value);
    void Attack() override {}
};

}  // namespace Zorvik
