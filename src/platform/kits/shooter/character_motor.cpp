/*
 * Turns the wishes left by `Move`, `Jump` and `Face` into a velocity and a heading for the rigid
 * body, once in each physics step. The step reads the body's velocity, probes the ground, lets
 * `Walk` change the level part, settles the upright part by jump, ground or gravity, writes the
 * result back and then turns. The frame update only runs the landing timer down and feeds the
 * animator.
 */
#include "platform/kits/shooter/character_motor.h"

#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace {

// Grounded, it hugs the ground with this downward pace, so that it walks down a slope rather than off it.
constexpr float StickDown = 1;
// Rising faster than this, it has not landed whatever the probe says: it is leaving a step.
constexpr float StillRising = .5f;

}  // namespace

void CharacterMotor::OnCreate() {
    if (!body) body = Get<Rigidbody>();
    if (!animator) animator = Get<Animator>();
}

void CharacterMotor::OnEnable() {
    // It brings its own gravity.
    if (body) body->SetGravity(false);
    // Wishes left from before it was switched off must not move or launch the body now.
    wanted = Vec3(0);
    jumpAsked = false;
    airTime = 0;
    if (meleeRootMotion)
        StopMeleeRootMotion();
    else if (animator)
        animator->ApplyRootMotion = false;
}

void CharacterMotor::Move(Vec3 direction, bool sprint) {
    // Flattened first, then shortened: a diagonal stick of (1, 1) has length 1.41 and would
    // otherwise outrun a straight one.
    wanted = ClampLength(Flat(direction), 1.f);
    sprinting = sprint;
}

void CharacterMotor::Jump() {
    // The wish waits for the next physics step, which drops it whether or not it led to a jump.
    if (IsGrounded && IsAlive) jumpAsked = true;
}

void CharacterMotor::Face(Vec3 direction) { facing = Normalized(Flat(direction)); }

void CharacterMotor::StartMeleeRootMotion() {
    meleeRootMotion = true;
    if (animator) animator->ApplyRootMotion = true;
}

void CharacterMotor::StopMeleeRootMotion() {
    meleeRootMotion = false;
    if (animator) animator->ApplyRootMotion = false;
}

void CharacterMotor::Land() {
    if (fallSoundTimer > 0 || !IsAlive) return;
    fallSoundTimer = FallSoundInterval;
    if (LandingHook) LandingHook();
}

Vec3 CharacterMotor::Velocity() const { return body ? body->Velocity() : Vec3(0); }

bool CharacterMotor::ProbeGround() const {
    // With a radius of .3 the sphere starts with its underside .1 above the origin and sweeps .35,
    // so it finds ground down to .25 below the origin.
    const Vec3 from = Position() + axis::Up * (FootRadius + .1f);
    return Physics::SphereCast({from, -axis::Up}, FootRadius, GroundProbe + .1f,
                               {.mask = groundMask, .triggers = false})
        .has_value();
}

void CharacterMotor::OnPhysicsStep() {
    if (!body || body->IsKinematic()) return;
    const float step = Time::Delta();
    Vec3 velocity = body->Velocity();
    const bool wasGrounded = IsGrounded;
    IsGrounded = velocity.y < StillRising && ProbeGround();
    if (!IsGrounded) airTime += step;
    // Only the change from air to ground counts. In steps of .02 s, 13 airborne steps make .26 s
    // and land; 12 make .24 s and pass silently.
    if (IsGrounded && !wasGrounded) {
        if (airTime >= LandingAirTime) Land();
        airTime = 0;
    }

    // Root motion owns the level movement during a melee move; jump and gravity below still apply.
    if (!meleeRootMotion) Walk(velocity, step);
    if (IsGrounded && jumpAsked) {
        velocity.y = JumpSpeed;
        IsGrounded = false;
        if (animator) animator->SetTrigger(JumpTrigger);
        OnJumped.Raise();
    } else if (IsGrounded) {
        // Drops the speed of the fall: arriving at -12 leaves -1, and rising at .3 leaves -1 + .3
        // = -.7.
        velocity.y = std::max(velocity.y, 0.f) - StickDown;
    } else {
        velocity.y -= Gravity * step;
    }
    jumpAsked = false;
    IsFalling = !IsGrounded && velocity.y < 0;
    body->SetVelocity(velocity);
    Turn(step);
}

// On the ground it takes the asked pace at once, nearly; in the air it keeps its way and only leans.
void CharacterMotor::Walk(Vec3& velocity, float step) const {
    const float pace = sprinting ? SprintSpeed : RunSpeed;
    const Vec3 target = wanted * pace;
    const float most = Acceleration * step * (IsGrounded ? 1 : AirControl);
    // At the default 40 and a step of .02 s, the ground allows a change of .8 m/s and the air .12.
    // The air's share also shrinks with the stick, so a released stick keeps the flight's speed.
    const Vec3 flat = MoveTowards(Flat(velocity), target, IsGrounded ? most : most * Length(wanted));
    velocity.x = flat.x;
    velocity.z = flat.z;
}

void CharacterMotor::Turn(float step) {
    // An asked facing wins over the walking direction for one turn and is then cleared, so aiming
    // must ask again.
    const Vec3 toward = SquaredLength(facing) > 0 ? facing : wanted;
    if (SquaredLength(toward) < .01f) return;
    Self().SetRotation(RotateTowards(Self().Rotation(), LookRotation(Normalized(toward)), TurnSpeed * step));
    facing = Vec3(0);
}

void CharacterMotor::OnUpdate() {
    fallSoundTimer -= Time::Delta();
    Animate();
}

void CharacterMotor::Animate() {
    if (!animator) return;
    const Vec3 velocity = Velocity();
    animator->SetFloat(SpeedParameter, Length(Flat(velocity)) / RunSpeed, .1f);
    animator->SetBool(OnGroundParameter, IsGrounded);
    animator->SetFloat(VerticalSpeedParameter, velocity.y);
}
