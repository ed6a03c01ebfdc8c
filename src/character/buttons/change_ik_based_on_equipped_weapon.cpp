#include "character/buttons/change_ik_based_on_equipped_weapon.h"

#include "combat/weapons/character_inventory.h"
#include "combat/weapons/ranged_weapon.h"
#include "frontend/shop/kavrin_shop.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace Zorvik {

void ChangeIKBasedOnEquippedWeapon::OnCreate() { mAnimator = Get<Animator>(); }

// Shown again after a gun was held, the preview takes up its pose for the category once more.
void ChangeIKBasedOnEquippedWeapon::OnEnable() {
    CharacterInventory::shopWeaponEquippedEvent.Add(*this, &ChangeIKBasedOnEquippedWeapon::UpdateIKS);
    KVShop::KavrinShop::isRangedWeaponCategorySelectedEvent.Add(*this,
                                                                &ChangeIKBasedOnEquippedWeapon::SetCanUseIKS);
    if (rw && KVShop::KavrinShop::Instance) KVShop::KavrinShop::Instance->PlayCharacterShopAnimations();
}

void ChangeIKBasedOnEquippedWeapon::OnDisable() {
    CharacterInventory::shopWeaponEquippedEvent.Remove(*this, &ChangeIKBasedOnEquippedWeapon::UpdateIKS);
    KVShop::KavrinShop::isRangedWeaponCategorySelectedEvent.Remove(
        *this, &ChangeIKBasedOnEquippedWeapon::SetCanUseIKS);
}

void ChangeIKBasedOnEquippedWeapon::SetCanUseIKS(bool canUse) { useIkOnIdle = canUse; }

void ChangeIKBasedOnEquippedWeapon::UpdateIKS(const Ref<Weapon>& weapon) {
    auto* gun = weapon && weapon->weaponType == WeaponType::RangedWeapon
                    ? dynamic_cast<RangedWeapon*>(weapon.Ptr())
                    : nullptr;
    if (!gun) {
        useIkOnIdle = false;
        return;
    }
    rw = gun;
    useIkOnIdle = rw->useIKOnIdle;
    if (useIkOnIdle) lh_Target = rw->leftHandIK;
}

void ChangeIKBasedOnEquippedWeapon::UpdateIK(Limb goal, const Object& target, float weight) {
    mAnimator->Reach(goal, {.pose = target.WorldPose(), .positionWeight = weight, .rotationWeight = weight});
}

// A gun category can open before any gun has been shown, and a gun may have no grip: the hand then stays
// as animated rather than reaching for nothing.
void ChangeIKBasedOnEquippedWeapon::OnAnimatorIK() {
    if (useIkOnIdle && lh_Target) {
        UpdateIK(Limb::LeftHand, *lh_Target, 1);
    } else {
        mAnimator->Reach(Limb::LeftHand, {.positionWeight = 0, .rotationWeight = 0});
    }
}

}  // namespace Zorvik
