// How the hero of the secret mode walks, runs, steps in depth and jumps along the street. It listens to the
// `InputManager` while enabled; `PlayerCombat` holds the fists and feet.
#pragma once

#include <string>

#include "gameplay/secret_mode/fighters/unit_state.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class Rigidbody;
class CapsuleCollider;

namespace secret_mode {

class UnitAnimator;
enum class BUTTONSTATE;

class PlayerMovement : public Component {
public:
    float walkSpeed = 3;
    float runSpeed = 6;
    // Into and out of the screen.
    float ZSpeed = 1.5f;
    float JumpForce = 8;
    bool AllowDepthJumping = false;
    float AirAcceleration = 3;
    float AirMaxSpeed = 3;
    // Radians a second.
    float rotationSpeed = 15;
    float jumpRotationSpeed = 30;
    float lookAheadDistance = .2f;
    float landRecoveryTime = .1f;
    float landTime = 0;
    LayerMask CollisionLayer;
    std::string jumpUpVoice;
    std::string jumpLandVoice;
    DIRECTION currentDirection = DIRECTION::Right;
    Vec2 inputDirection;
    bool jumpInProgress = false;
    bool isDead = false;
    bool JumpNextFixedUpdate = false;
    float jumpDownwardsForce = .3f;
    StateList MovementStates{UNITSTATE::IDLE,     UNITSTATE::WALK, UNITSTATE::RUN,   UNITSTATE::JUMPING,
                             UNITSTATE::JUMPKICK, UNITSTATE::LAND, UNITSTATE::DEFEND};

    // Turns to face `direction` at once; used by the knock-down.
    void SetDirection(DIRECTION direction);
    void CancelJump();
    bool IsGrounded() const;
    bool WallInFront() const;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void MovementInputEvent(Vec2 direction, bool doubleTapActive);
    void CombatInputEvent(const std::string& action, BUTTONSTATE state);
    void Jump();
    void HasLanded();
    void MoveGrounded();
    void MoveAirborne();
    void LookToDir(float radiansPerSecond);

    Ref<UnitState> playerState;
    Ref<UnitAnimator> animator;
    Ref<Rigidbody> rb;
    Ref<CapsuleCollider> capsule;
};

}  // namespace secret_mode
