// A bystander who is not part of any zone: any blow knocks them out in a puff, and 30 s later they are back
// where they stood.
#pragma once

#include <vector>

#include "character/health/hitable.h"
#include "combat/aim/aim_lockable.h"
#include "platform/math/rotation.h"
#include "platform/scene/component.h"

class Animator;

class NPCHealth : public Component, public Zorvik::IHitable, public IAimLockable {
public:
    bool isMale = true;
    std::vector<Ref<Object>> BodyMeshes;
    Ref<Object> DeathDoll;
    Ref<Object> Explosion;
    Ref<Collider> NpcCollider;
    Ref<Animator> NpcAnimator;
    float ActivateTime = 30;
    Vec3 StartPosition{0};
    Quat StartRotation;

    void ApplyDamage(float amount, bool fire) override;
    void ActivateNPC();

private:
    void OnEnable() override;
};
