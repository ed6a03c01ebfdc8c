// Puts the left hand of the shop's preview robot on the grip of the gun that it shows, while the shop shows
// a gun category and the gun asks for it. A melee weapon lets the hand go.
//
//     auto& hands = preview.Add<ChangeIKBasedOnEquippedWeapon>();  // on the robot's animator object
//     hands.SetCanUseIKS(true);
#pragma once

#include "platform/animation/ik_goals.h"
#include "platform/scene/component.h"

class Animator;

namespace Zorvik {

class RangedWeapon;
class Weapon;

class ChangeIKBasedOnEquippedWeapon : public Component {
public:
    // Fetched at creation.
    Ref<Animator> mAnimator;
    Ref<Object> lh_Target;
    bool useIkOnIdle = false;
    // The last gun shown.
    Ref<RangedWeapon> rw;

    // True while the shop shows a gun category.
    void SetCanUseIKS(bool canUse);
    // The weapon that the preview now holds.
    void UpdateIKS(const Ref<Weapon>& weapon);
    // Brings the limb to the target, by that weight of position and of rotation.
    void UpdateIK(Limb goal, const Object& target, float weight);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimatorIK() override;
};

}  // namespace Zorvik
