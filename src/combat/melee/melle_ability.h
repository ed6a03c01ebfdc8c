// The equipped melee weapon: a sword, bat or axe held in the hand. Like the fists it plays nothing itself; it
// tells the animator whether a swing may start ("canDoMeleeAttack") and keeps the weapon shown or hidden.
// The weapon may be put away (`EventManager::DoFireShowHideWeapon`) while the robot climbs or ropes; the
// equipped one is kept as the backup and comes back when weapons are shown again.
//
//     auto& melee = rig.Add<MelleAbility>();
//     melee.showHideWeapon = true;  // weapons start shown
#pragma once

#include "character/hub/character_ability.h"

namespace Zorvik {

class MeeleWeapon;
class Weapon;

class MelleAbility : public CharacterAbility {
public:
    // The weapon in the hand.
    Ref<MeeleWeapon> currentWeapon;
    // The equipped one, kept while it is hidden.
    Ref<MeeleWeapon> backUpWeapon;
    bool attackInput = false;
    // Weapons may be shown.
    bool showHideWeapon = false;

    void InitAbility(RobotController& controller) override;
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override;

    void OnEquipWeapon(Ref<Weapon> weapon);
    void ShowHideWeapon(bool val);
    // A fresh activation of the weapon's hit box, or its end.
    void EnableDisableTrigger(bool value);
    bool CanShowWeapon() const;
    bool CanDoMeeleAttack() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void TakeInHand(MeeleWeapon& weapon);
    void SetWeaponId(int id) const;
};

}  // namespace Zorvik
