/*
 * Turns the input events into the hero's velocity, facing and movement state. The two input
 * handlers mostly note what is wanted (direction, facing, a jump), and each physics step reads
 * those notes and moves the body, so a jump never starts in the middle of a frame. The state lives
 * in the `UnitState` shared with `PlayerCombat`: while it is outside `MovementStates`, as in a
 * punch or a knock-down, input is ignored and the step leaves the body alone. `jumpInProgress`
 * marks the time from take-off to landing and decides when a touch of the ground counts as a
 * landing.
 */
#include "gameplay/secret_mode/hero/player_movement.h"

#include <algorithm>
#include <cmath>

#include "gameplay/secret_mode/audio/audio_player.h"
#include "gameplay/secret_mode/fighters/unit_animator.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace secret_mode {

namespace {

// How far below the feet the ground may be and still carry the hero.
constexpr float GroundReach = .1f;
// A jump that is still rising has not landed, even in its first step off the ground.
constexpr float RisingSpeed = .1f;

}  // namespace

Quat FacingRotation(DIRECTION direction) { return LookRotation({static_cast<float>(Sign(direction)), 0, 0}); }

void PlayerMovement::OnCreate() {
    playerState = Get<UnitState>();
    animator = Self().GetInTree<UnitAnimator>(Search::All);
    rb = Get<Rigidbody>();
    capsule = Get<CapsuleCollider>();
}

// Needs the animator found in `OnCreate`, since it is told the direction too.
void PlayerMovement::OnStart() { SetDirection(currentDirection); }

void PlayerMovement::OnEnable() {
    InputManager::onDirectionInputEvent.Add(*this, &PlayerMovement::MovementInputEvent);
    InputManager::onInputEvent.Add(*this, &PlayerMovement::CombatInputEvent);
}

void PlayerMovement::OnDisable() {
    InputManager::onDirectionInputEvent.RemoveAll(*this);
    InputManager::onInputEvent.RemoveAll(*this);
}

UNITSTATE PlayerMovement::State() const { return playerState ? playerState->currentState : UNITSTATE::IDLE; }

void PlayerMovement::MovementInputEvent(Vec2 direction, bool doubleTapActive) {
    // Input that comes during an attack is dropped, so `inputDirection` keeps its last value until
    // an event arrives in a movement state.
    if (isDead || !Contains(MovementStates, State())) return;
    inputDirection = direction;
    // Input with no sideways part keeps the old facing, so stepping in depth does not turn the
    // hero. The sign is flipped because the stick's right is the street's -x.
    if (direction.x != 0) currentDirection = Facing(-direction.x);
    if (doubleTapActive && IsGrounded()) StartRunning();
}

void PlayerMovement::CombatInputEvent(const std::string& action, BUTTONSTATE state) {
    if (isDead || state != BUTTONSTATE::PRESS || !Contains(MovementStates, State())) return;
    if (action == "Jump" && IsGrounded() && State() != UNITSTATE::JUMPING && State() != UNITSTATE::DEFEND) {
        // Only a request; `OnPhysicsStep` carries it out, or drops it if the guard is up by then.
        JumpNextFixedUpdate = true;
    }
    if (action == "Run" && IsGrounded()) StartRunning();
}

// Only from standing or walking: a run never cuts a landing or a guard short.
void PlayerMovement::StartRunning() {
    const UNITSTATE state = State();
    if (state != UNITSTATE::IDLE && state != UNITSTATE::WALK && state != UNITSTATE::RUN) return;
    playerState->SetState(UNITSTATE::RUN);
    if (animator) animator->SetAnimatorBool("Run", true);
}

void PlayerMovement::OnPhysicsStep() {
    if (isDead || !playerState || !rb || !Contains(MovementStates, State())) return;
    if (State() == UNITSTATE::DEFEND) {
        // Without this, a jump asked for just before the guard went up would go off when the guard
        // is let go.
        JumpNextFixedUpdate = false;
        // A guarding hero may still turn, but gets no velocity from here.
        return LookToDir(rotationSpeed);
    }
    if (JumpNextFixedUpdate) {
        JumpNextFixedUpdate = false;
        // The rest of the step is skipped: the feet still touch the road, and `MoveGrounded` would
        // overwrite both the upward speed and the JUMPING state.
        return Jump();
    }
    const bool grounded = IsGrounded();
    // Tested before the walking code, which would otherwise set the state to walking or idle and
    // pass over the landing.
    if (jumpInProgress && grounded && rb->Velocity().y < RisingSpeed) return HasLanded();
    // Until this moment `MoveGrounded` returns at once, so the hero stands still for
    // `landRecoveryTime` after a jump.
    if (State() == UNITSTATE::LAND && Time::Now() - landTime > landRecoveryTime) {
        playerState->SetState(UNITSTATE::IDLE);
    }
    if (animator) animator->SetAnimatorBool("isGrounded", grounded);
    if (grounded) {
        if (animator) animator->SetAnimatorBool("Falling", false);
        MoveGrounded();
    } else {
        MoveAirborne();
    }
    LookToDir(jumpInProgress ? jumpRotationSpeed : rotationSpeed);
}

void PlayerMovement::Jump() {
    playerState->SetState(UNITSTATE::JUMPING);
    jumpInProgress = true;
    // Sideways speed is dropped, so even a jump out of a run starts straight up and gets its drift
    // from `MoveAirborne`.
    rb->SetVelocity({0, JumpForce, 0});
    if (animator) {
        animator->SetAnimatorBool("JumpInProgress", true);
        animator->SetAnimatorBool("Run", false);
        animator->SetAnimatorTrigger("JumpUp");
        animator->ShowDustEffectJump();
    }
    if (!jumpUpVoice.empty()) GlobalAudioPlayer::PlaySFXAtPosition(jumpUpVoice, Position());
}

void PlayerMovement::HasLanded() {
    playerState->SetState(UNITSTATE::LAND);
    // Cleared so that the landing happens once per jump. Walking off an edge never sets it, so
    // such a fall ends without the LAND state.
    jumpInProgress = false;
    rb->SetVelocity(Vec3(0));
    landTime = static_cast<float>(Time::Now());
    if (animator) {
        animator->SetAnimatorFloat("MovementSpeed", 0);
        animator->SetAnimatorBool("JumpInProgress", false);
        animator->SetAnimatorBool("JumpKickActive", false);
        animator->SetAnimatorBool("Falling", false);
        animator->ShowDustEffectLand();
        animator->PlaySFX("FootStep");
    }
    if (!jumpLandVoice.empty()) GlobalAudioPlayer::PlaySFXAtPosition(jumpLandVoice, Position());
}

// Gravity is added on top of the body's own, which keeps the feet on the road down a kerb.
void PlayerMovement::MoveGrounded() {
    if (State() == UNITSTATE::LAND) return;
    const float fall = rb->Velocity().y + Physics::Gravity.y * Time::PhysicsStep;
    // A wall stops the hero altogether, with no sliding along it, and either case also ends a run.
    // `WallInFront` is asked second because it needs a direction to look in.
    if (inputDirection == Vec2(0) || WallInFront()) {
        rb->SetVelocity({0, fall, 0});
        playerState->SetState(UNITSTATE::IDLE);
        if (animator) {
            animator->SetAnimatorFloat("MovementSpeed", 0);
            animator->SetAnimatorBool("Run", false);
        }
        return;
    }
    const bool running = State() == UNITSTATE::RUN;
    // At the default speeds, stick right (1, 0) gives x -3 walking and -6 running; stick up (0, 1)
    // gives z -1.5 in both.
    const Vec3 velocity{-inputDirection.x * (running ? runSpeed : walkSpeed), fall,
                        -inputDirection.y * ZSpeed};
    rb->SetVelocity(velocity);
    // RUN is left in place, so a run lasts until the input stops or a wall is met.
    if (!running) playerState->SetState(UNITSTATE::WALK);
    if (animator) animator->SetAnimatorFloat("MovementSpeed", Length(velocity));
}

void PlayerMovement::MoveAirborne() {
    Vec3 velocity = rb->Velocity();
    if (velocity.y < RisingSpeed && State() != UNITSTATE::KNOCKDOWN && animator) {
        animator->SetAnimatorBool("Falling", true);
    }
    // Pushing on into a wall could hold the hero up against it, so the body is left to its own
    // motion.
    if (WallInFront()) return;
    // Rounding makes the steering all or nothing: a sideways push of .4 gives 0, one of .6 gives
    // full steer.
    const float steer = std::clamp(std::round(-inputDirection.x), -1.f, 1.f);
    // With the defaults the speed changes by 3 * 3 = 9 a second, so full drift from rest takes a
    // third of a second. With no steer the drift is kept. Running off an edge at 6 is cut to 3.
    velocity.x = std::clamp(velocity.x + steer * AirMaxSpeed * AirAcceleration * Time::PhysicsStep,
                            -AirMaxSpeed, AirMaxSpeed);
    if (velocity.y <= 0) velocity.y -= jumpDownwardsForce;
    velocity.z = AllowDepthJumping ? -inputDirection.y * ZSpeed : 0;
    rb->SetVelocity(velocity);
}

void PlayerMovement::LookToDir(float radiansPerSecond) {
    if (currentDirection != DIRECTION::Left && currentDirection != DIRECTION::Right) return;
    // The speed is in radians and `RotateTowards` gets degrees. At 15 radians a second a half turn
    // takes about .2 s, at the jump's 30 about .1 s.
    const float degrees = Degrees(radiansPerSecond * Time::PhysicsStep);
    Self().SetRotation(RotateTowards(Self().Rotation(), FacingRotation(currentDirection), degrees));
}

void PlayerMovement::SetDirection(DIRECTION direction) {
    // Stored as well as applied, or `LookToDir` would turn the hero back in the next steps.
    currentDirection = direction;
    if (direction != DIRECTION::Left && direction != DIRECTION::Right) return;
    Self().SetRotation(FacingRotation(direction));
    if (animator) animator->currentDirection = direction;
}

void PlayerMovement::CancelJump() {
    // A jump left marked through a knock-down would play its landing once the hero is back on its
    // feet.
    jumpInProgress = false;
    JumpNextFixedUpdate = false;
    if (animator) animator->SetAnimatorBool("JumpInProgress", false);
}

// A short capsule under the feet, a little slimmer than the body's, so that a wall at its side is no floor.
bool PlayerMovement::IsGrounded() const {
    if (!capsule) return false;
    const Vec3 scale = Self().WorldScale();
    const float radius = capsule->Radius() * std::max(scale.x, scale.z);
    // A capsule is never lower than the sphere of its radius, however small its height is set.
    const float height = std::max(capsule->Height() * scale.y, 2 * radius);
    const Vec3 base = Self().PointToWorld(capsule->Center()) - Vec3(0, height / 2, 0);
    const float slim = radius * .9f;
    // For a radius of .3, `slim` is .27: the lower centre sits .17 above the base, so the probe
    // ends .1 below it, which is `GroundReach`.
    return Physics::CheckCapsule(base + Vec3(0, radius, 0), base + Vec3(0, slim - GroundReach, 0), slim,
                                 {.mask = CollisionLayer, .triggers = false});
}

bool PlayerMovement::WallInFront() const {
    const float radius = capsule ? capsule->Radius() : .3f;
    const Vec3 ahead = Vec3(-inputDirection.x, 0, -inputDirection.y) * lookAheadDistance;
    // The sphere is lifted so that its lowest point is .1 above the hero's position, which keeps a
    // flat road from counting as a wall.
    return Physics::CheckSphere(Position() + Vec3(0, radius + .1f, 0) + ahead, radius,
                                {.mask = CollisionLayer, .triggers = false});
}

}  // namespace secret_mode
