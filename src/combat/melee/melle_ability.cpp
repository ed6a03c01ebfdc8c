/*
 * Two events drive the state here: equipping fills `backUpWeapon`, and show or hide decides
 * whether that weapon also becomes `currentWeapon`. The fixed step samples the fire input, and
 * `UpdateAnimator` then turns it, together with the movement state, into the animator's permission
 * to swing. Outside callers open the hit box through `EnableDisableTrigger`; taking up a weapon,
 * hiding it or dying closes it.
 */
#include "combat/melee/melle_ability.h"

#include "character/health/hitbox.h"
#include "character/hub/robot_controller.h"
#include "character/hub/robot_moves.h"
#include "combat/weapons/meele_weapon.h"
#include "core/events/event_manager.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace Zorvik {

namespace {

void SwitchOff(MeeleWeapon& weapon) {
    if (weapon.hitbox) weapon.hitbox->DisableHitbox();
}

}  // namespace

void MelleAbility::InitAbility(RobotController& controller) {
    CharacterAbility::InitAbility(controller);
    EventManager::onEquipWeaponEvent.Add(*this, &MelleAbility::OnEquipWeapon);
}

void MelleAbility::OnEnable() { EventManager::showHideWeaponEvent.Add(*this, &MelleAbility::ShowHideWeapon); }

void MelleAbility::OnDisable() {
    EventManager::showHideWeaponEvent.Remove(*this, &MelleAbility::ShowHideWeapon);
}

void MelleAbility::FixedUpdateSteps() {
    CharacterAbility::FixedUpdateSteps();
    if (!isAbilityActive) return;
    attackInput = playerController->actualInput.fireInput;
}

void MelleAbility::UpdateAnimator() {
    if (!isAbilityActive) return;
    playerController->mAnimator->SetBool(moves::CanDoMeleeAttack, CanDoMeeleAttack());
}

bool MelleAbility::CanDoMeeleAttack() const {
    const RobotController& hub = *playerController;
    // An empty hand refuses the swing, so a hidden weapon cannot attack even though it is still
    // the backup. Any movement input refuses it too.
    return !hub.isFlying && !hub.isDead && attackInput && hub.actualInput.MoveAmount() <= 0 &&
           hub.isGrounded && currentWeapon;
}

bool MelleAbility::CanShowWeapon() const {
    return !playerController->isClimbing && !playerController->isRopeActive;
}

void MelleAbility::OnDead() {
    if (currentWeapon) SwitchOff(*currentWeapon);
}

void MelleAbility::OnEquipWeapon(Ref<Weapon> weapon) {
    Ref<MeeleWeapon> blade;
    // The cast yields null for any other kind of weapon. Equipping one therefore empties both
    // references and returns without touching the animator's weapon id.
    if (auto* held = dynamic_cast<MeeleWeapon*>(weapon.Ptr())) blade = *held;
    backUpWeapon = blade;
    currentWeapon = {};
    if (!blade) return;
    if (showHideWeapon)
        TakeInHand(*blade);
    else
        SetWeaponId(0);
}

void MelleAbility::ShowHideWeapon(bool val) {
    // Stored before the checks below, because `OnEquipWeapon` reads it later to choose between the
    // hand and id 0.
    showHideWeapon = val;
    if (val) {
        if (!CanShowWeapon() || !backUpWeapon) return;
        TakeInHand(*backUpWeapon);
        return;
    }
    if (!currentWeapon) return;
    currentWeapon->Self().Hide();
    SwitchOff(*currentWeapon);
    // Cleared last, since the two calls above go through it; `backUpWeapon` still holds the weapon
    // for the next show.
    currentWeapon = {};
}

void MelleAbility::TakeInHand(MeeleWeapon& weapon) {
    currentWeapon = weapon;
    weapon.Self().Show();
    SetWeaponId(weapon.weaponId);
    // A weapon comes into the hand harmless, whatever state its hit box was left in.
    SwitchOff(weapon);
}

void MelleAbility::EnableDisableTrigger(bool value) {
    if (currentWeapon && currentWeapon->hitbox) currentWeapon->hitbox->EnableHitbox(value);
}

void MelleAbility::SetWeaponId(int id) const {
    if (playerController && playerController->mAnimator)
        playerController->mAnimator->SetInt(moves::WeaponId, id);
}

}  // namespace Zorvik
