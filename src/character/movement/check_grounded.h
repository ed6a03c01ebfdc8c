// The hero's ground check, best first in the hub's list: each physics step it feels down from just above the
// rig's root, and when it meets ground it stands the rig on it. The hub's `isGrounded` and `groundNormal`
// come from here, and the ray's length from the hub's `groundCheckDistance`, which the jump and the fall
// change.
#pragma once

#include "character/hub/character_ability.h"
#include "platform/base/event.h"
#include "platform/scene/layer.h"

namespace Zorvik {

class CheckGrounded : public CharacterAbility {
public:
    // How far above the root the ray starts.
    static constexpr float RayLift = 0.1f;

    // Raised every physics step with whether the hero stands on the ground.
    static inline Event<bool> onGroundedEvent;

    bool isGrounded = false;
    // What counts as ground: `layers::Walkable` for the hero.
    LayerMask groundedLayerMask;

    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override {}
};

}  // namespace Zorvik
