/*
 * Turns fire, stance and equipment into one yes or no for the animator. The fixed step samples the
 * fire button, the animator step combines it with the hub's state, and the inventory's
 * announcements switch the fists on or off. Hit boxes are switched from outside through
 * `EnableDiableHitbox`, and on death from here.
 */
#include "combat/melee/combat_ability.h"

#include "character/health/hitbox.h"
#include "character/hub/robot_controller.h"
#include "character/hub/robot_moves.h"
#include "core/events/event_manager.h"
#include "platform/animation/animator.h"

namespace Zorvik {

void CombatAbility::InitAbility(RobotController& controller) {
    CharacterAbility::InitAbility(controller);
    EventManager::onEquipWeaponEvent.Add(*this, &CombatAbility::OnEquipWeapon);
}

void CombatAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    attackInput = playerController->actualInput.fireInput;
}

void CombatAbility::UpdateAnimator() {
    if (!isAbilityActive) return;
    playerController->mAnimator->SetBool(moves::CanDoCombat, CanDoCombat());
}

// Standing still: a punch while walking would slide the robot along the pavement.
bool CombatAbility::CanDoCombat() const {
    const RobotController& hub = *playerController;
    return !hub.isFlying && !hub.isDead && combatIsActive && hub.actualInput.MoveAmount() <= 0 &&
           hub.isGrounded && attackInput;
}

void CombatAbility::OnDead() {
    // Death can cut a blow short, so all four limbs are switched off, whichever was striking.
    for (BodyPart part : {BodyPart::LeftLeg, BodyPart::RightLeg, BodyPart::LeftHand, BodyPart::RightHand})
        EnableDiableHitbox(false, part);
}

void CombatAbility::OnEquipWeapon(Ref<Weapon> weapon) {
    if (weapon)
        combatIsActive = false;
    else
        ActivateCombatState();
}

void CombatAbility::ActivateCombatState() {
    combatIsActive = true;
    // A call before the controller or its animator is there still marks the fists as equipped;
    // only the id is left unwritten.
    if (playerController && playerController->mAnimator)
        playerController->mAnimator->SetInt(moves::WeaponId, 0);
}

void CombatAbility::EnableDiableHitbox(bool val, BodyPart part) {
    // A limb with no hit box is passed over.
    if (const Ref<Hitbox> hitbox = HitboxOf(part)) hitbox->EnableHitbox(val);
}

Ref<Hitbox> CombatAbility::HitboxOf(BodyPart part) const {
    switch (part) {
        case BodyPart::LeftLeg: return leftLegHitBox;
        case BodyPart::RightLeg: return rightLegHitBox;
        case BodyPart::LeftHand: return leftHandHitBox;
        case BodyPart::RightHand: return rightHandHitBox;
    }
    return {};
}

}  // namespace Zorvik
