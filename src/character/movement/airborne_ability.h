// The hero off the ground: it falls faster than the world's gravity, and falling fast from a height it
// glides, with a quarter of that extra pull and its effect on ("isGliding"). Landing, grabbing a wall or a
// rope, or flying ends the glide. It also keeps the ground ray short while the hero rises.
//
// `GlidingCompleted` goes on the landing state after the glide and restarts the hub's landing effect.
#pragma once

#include "character/hub/character_ability.h"
#include "platform/animation/state_call_back.h"
#include "platform/scene/layer.h"

namespace Zorvik {

class AirborneAbility : public CharacterAbility {
public:
    // The ground ray's length while rising.
    static constexpr float RisingGroundCheckDistance = 0.01f;

    // Metres a second of fall that start a glide.
    float fallToGlideSpeed = 10;
    // Gravity is this many times the world's; while gliding a quarter of the extra.
    float m_GravityMultiplier = 2;
    // What a glide needs clear below it: `layers::Walkable` for the hero.
    LayerMask groundCheckLayerMask;
    float minHeightForGlide = 5;
    bool isGliding = false;
    Ref<Object> particles;

    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override {}

private:
    void SetGliding(bool gliding);
    bool HasRoomToGlide() const;
};

class GlidingCompleted : public StateCallBack {
public:
    Ref<RobotController> kavrinController;

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

}  // namespace Zorvik
