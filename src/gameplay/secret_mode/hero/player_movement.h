// How the hero of the secret mode walks, runs, steps in depth and jumps along the street. It listens to the
// `InputManager` while enabled; `PlayerCombat` holds the fists and feet.
//
// The street runs towards smaller x and the camera looks at it from +z, so the stick's right (x 1) walks
// towards -x and its up (y 1) walks away from the camera, towards -z.
#pragma once

#include <string>

#include "gameplay/secret_mode/fighters/street_layers.h"
#include "gameplay/secret_mode/fighters/unit_state.h"
#include "platform/math/rotation.h"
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
    // What the hero stands on and walks into.
    LayerMask CollisionLayer = street_layers::Solid;
    std::string jumpUpVoice;
    std::string jumpLandVoice;
    DIRECTION currentDirection = DIRECTION::Right;
    Vec2 inputDirection{0};
    bool jumpInProgress = false;
    bool isDead = false;
    bool JumpNextFixedUpdate = false;
    // Taken off the vertical speed each physics step of a fall, so that a jump comes down quicker than it
    // went up.
    float jumpDownwardsForce = .3f;
    StateList MovementStates{UNITSTATE::IDLE,     UNITSTATE::WALK, UNITSTATE::RUN,   UNITSTATE::JUMPING,
                             UNITSTATE::JUMPKICK, UNITSTATE::LAND, UNITSTATE::DEFEND};

    // Turns to face `direction` at once; used by the attacks and the knock-down.
    void SetDirection(DIRECTION direction);
    void CancelJump();
    bool IsGrounded() const;
    // Whatever blocks the way in the direction of the input.
    bool WallInFront() const;

private:
    void OnCreate() override;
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
    void StartRunning();
    UNITSTATE State() const;

    Ref<UnitState> playerState;
    Ref<UnitAnimator> animator;
    Ref<Rigidbody> rb;
    Ref<CapsuleCollider> capsule;
};

// Where a fighter of the street looks when it faces `direction`: along x, to one side of the screen.
Quat FacingRotation(DIRECTION direction);

}  // namespace secret_mode
