// The trigger on a limb or a weapon that hurts during an attack. The attack switches it on for its window;
// in that window each receiver that it touches is knocked back from the hero and damaged once, and its own
// rig never is. Only a hit box with `isSuperKick` set deals anything.
//
//     fist.Add<SphereCollider>(0.2f).MakeTrigger().Disable();
//     auto& hitbox = fist.Add<Zorvik::Hitbox>();
//     hitbox.collider = fist.Get<Collider>();
//     hitbox.isSuperKick = true;
#pragma once

#include <vector>

#include "character/health/hitable.h"
#include "platform/scene/component.h"

namespace Zorvik {

class RobotController;

class Hitbox : public Component {
public:
    // The first receiver on its own object or above: the owner, never hit.
    Ref<IHitable> ownHitable;
    // Already hit in this activation.
    std::vector<Ref<IHitable>> ihitables;
    Ref<Collider> collider;
    float damage = 10;
    bool isFire = false;
    bool isSuperKick = false;
    // Metres a second of the knock-back, and the scale of its lift and spin.
    float force = 2;
    // The hub above it, from which targets are knocked away.
    Ref<RobotController> heroc;

    // With true a fresh activation; with false the same as `DisableHitbox`.
    void EnableHitbox(bool val);
    void DisableHitbox();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void KnockBack(Object& target) const;
};

}  // namespace Zorvik
