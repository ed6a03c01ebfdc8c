// Bare fists and feet. The ability plays nothing itself: each step it tells the animator whether a blow may
// start ("canDoCombat": standing on the ground with fire held, the fists equipped, neither flying nor dead),
// and the combo's states do the rest, switching a limb's hit box on for the blow through
// `CombatAnimCallBack`. The fists are equipped exactly when the inventory last announced no weapon.
//
//     auto& fists = rig.Add<CombatAbility>();
//     fists.rightHandHitBox = rightFist;  // ... and the other three limbs
#pragma once

#include "character/hub/character_ability.h"
#include "combat/melee/body_part.h"

namespace Zorvik {

class Hitbox;
class Weapon;

class CombatAbility : public CharacterAbility {
public:
    // The fists are the equipped weapon.
    bool combatIsActive = false;
    // The fire button in this step.
    bool attackInput = false;
    // Not read.
    int weaponId = 0;
    Ref<Hitbox> leftHandHitBox, rightHandHitBox, leftLegHitBox, rightLegHitBox;

    void InitAbility(RobotController& controller) override;
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override;

    void OnEquipWeapon(Ref<Weapon> weapon);
    void ActivateCombatState();
    void DeActivateCombatState() { combatIsActive = false; }
    void EnableDiableHitbox(bool val, BodyPart part);
    bool CanDoCombat() const;
    // The combo's states drive the blows; these are kept for them.
    void StartCombat() {}
    void EndCombat() {}

private:
    Ref<Hitbox> HitboxOf(BodyPart part) const;
};

}  // namespace Zorvik
