/*
 * Drives a rigid body character from axes and buttons. The control catches presses each frame and,
 * each physics step, hands a world direction to `Move`. That checks the ground, turns the body,
 * sets its pace, jumps and feeds the animator, in an order that matters because later steps read
 * `grounded` and the amounts set by earlier ones. An action runs beside this as a routine and
 * holds the character still through `acting`.
 */
#include "platform/kits/sample_character/third_person_character.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/input/controls.h"
#include "platform/math/rotation.h"
#include "platform/math/scalar.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace {

// How quickly the animator's floats follow, in seconds.
constexpr float ParameterDamping = .1f;
// The ground check starts this far up the body, so that it is never inside the ground.
constexpr float CheckLift = .1f;
// How quickly the pace on the ground follows the input, per second.
constexpr float PaceResponse = 12;

}  // namespace

void ThirdPersonCharacter::OnCreate() {
    body = Get<Rigidbody>();
    animator = Self().GetInTree<Animator>(Search::All);
    if (animator) animator->ApplyRootMotion = false;
}

void ThirdPersonCharacter::Footstep(const EventArgument&) {
    if (footsteps && grounded) footsteps->Play();
}

// Clears what an action may leave half done: while `acting` is set, `Act` refuses and `Move` drops
// its input.
void ThirdPersonCharacter::OnDisable() {
    acting = false;
    forwardAmount = turnAmount = 0;
    if (strike) strike->Hide();
    if (animator) animator->Speed = 1;
}

void ThirdPersonCharacter::Move(Vec3 move, bool jump) {
    if (Length(move) > 1) move = Normalized(move);
    CheckGround();
    if (acting) move = Vec3(0);
    const Vec3 local = Self().DirectionToLocal(move);
    // Radians from straight ahead, right positive: local (1, 0, 0) gives about 1.57.
    turnAmount = std::atan2(local.x, local.z);
    // Input straight behind gives no pace, and straight to the side gives half. A diagonal of 0.71
    // and 0.71 sums to about 1.06, which the next line caps at the input's length, 1.
    forwardAmount = std::max(local.z, 0.f) + std::abs(local.x) * .5f;
    forwardAmount = std::min(forwardAmount, Length(move));
    Steer(turnAmount);
    Pace(Self().Forward() * forwardAmount);
    if (grounded && jump && !acting && body) {
        Vec3 velocity = body->Velocity();
        velocity.y = m_JumpPower;
        body->SetVelocity(velocity);
        grounded = false;
        OnJump.Raise();
    }
    if (!grounded && body) {
        // Adds only what exceeds one gravity: a multiplier of 2 adds one more, and 1 adds nothing.
        body->AddForce(Physics::Gravity * (m_GravityMultiplier - 1), ForceMode::Acceleration);
    }
    Animate();
}

void ThirdPersonCharacter::Act() {
    if (acting || !grounded || !Self().IsActive()) return;
    StartRoutine(Action());
}

Routine ThirdPersonCharacter::Action() {
    acting = true;
    if (animator) animator->SetTrigger("Action");
    OnAction.Raise();
    co_await Seconds(strikeFrom);
    if (strike) strike->Show();
    if (strikeEffect) strikeEffect->Restart();
    co_await Seconds(std::max(strikeUntil - strikeFrom, 0.f));
    if (strike) strike->Hide();
    co_await Seconds(std::max(actionTime - strikeUntil, 0.f));
    acting = false;
}

void ThirdPersonCharacter::CheckGround() {
    const bool was = grounded;
    const Ray down{Self().Position() + axis::Up * CheckLift, -axis::Up};
    // Rising faster than 1 counts as airborne even with ground in reach, so a jump just begun is
    // not taken for a landing.
    const bool falling = body && body->Velocity().y > 1;
    grounded = !falling && Physics::Raycast(down, CheckLift + m_GroundCheckDistance,
                                            {.mask = groundMask, .triggers = false})
                               .has_value();
    if (grounded && !was) OnLand.Raise();
}

void ThirdPersonCharacter::Steer(float turn) {
    const float rate = Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, forwardAmount);
    // The limit for one call, so the turn ends on the wanted heading instead of swinging past it:
    // 200 degrees a second over 0.02 seconds allows 4.
    const float most = rate * Time::Delta();
    Self().Turn({0, Clamp(Degrees(turn), -most, most), 0});
}

void ThirdPersonCharacter::Pace(Vec3 direction) {
    if (!body) return;
    const Vec3 velocity = body->Velocity();
    const Vec3 wanted = direction * m_RunSpeed * m_MoveSpeedMultiplier;
    // In the air it keeps most of its way, so a leap carries on.
    const float response = grounded ? PaceResponse : PaceResponse * .2f;
    // Over a 0.02 second step this closes 24% of the gap on the ground and 4.8% in the air. The
    // vertical speed is passed on unchanged, so walking cancels neither a fall nor a jump.
    const Vec3 flat = Lerp(Vec3(velocity.x, 0, velocity.z), wanted, Clamp01(response * Time::Delta()));
    body->SetVelocity({flat.x, velocity.y, flat.z});
}

void ThirdPersonCharacter::Animate() {
    if (!animator) return;
    animator->SetFloat("Forward", forwardAmount, ParameterDamping);
    animator->SetFloat("Turn", turnAmount, ParameterDamping);
    animator->SetBool("OnGround", grounded);
    if (!grounded && body) animator->SetFloat("Jump", body->Velocity().y);
    animator->Speed = grounded && forwardAmount > 0 ? m_AnimSpeedMultiplier : 1;
}

void ThirdPersonUserControl::OnCreate() { m_Character = Get<ThirdPersonCharacter>(); }

void ThirdPersonUserControl::OnUpdate() {
    // Held until a physics step takes it, since a frame may pass without one and the press would
    // be lost.
    if (!m_Jump) m_Jump = Controls::IsDown(jumpButton);
    if (!actionButton.empty() && Controls::IsDown(actionButton) && m_Character) m_Character->Act();
}

void ThirdPersonUserControl::OnPhysicsStep() {
    if (!m_Character) return;
    const float h = Controls::Axis("Horizontal");
    const float v = Controls::Axis("Vertical");
    Vec3 move = v * axis::Forward + h * axis::Right;
    if (m_Cam) {
        // Flattened and brought back to full length, so a camera looking down does not slow the
        // walk.
        const Vec3 forward = Normalized(Flat(m_Cam->Forward()));
        const Vec3 right = Normalized(Flat(m_Cam->Right()));
        move = v * forward + h * right;
    }
    m_Character->Move(move, m_Jump);
    m_Jump = false;
}
