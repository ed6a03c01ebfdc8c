/*
 * Drives the robot's rigid body on physics steps and keeps its health. Each step updates
 * `grounded`, eases the ground speed towards what the stick asks for, adds a jump, turns the robot
 * and informs the animator. Jumps, landings and blows go out as events.
 */
#include "gameplay/sample/sample_hero.h"

#include "platform/animation/animator.h"
#include "platform/input/controls.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace {

constexpr float Acceleration = 40;
constexpr float TurnSpeed = 720;
constexpr float JumpSpeed = 5.5f;
constexpr float StrideDamping = 0.08f;

// The ball that feels for the ground starts inside the robot, so the cast passes over the robot itself.
constexpr float FeelerRadius = 0.3f;
constexpr float FeelerHeight = 0.6f;
constexpr float FeelerReach = 0.38f;

}  // namespace

void SampleHero::TakeBlow(int damage) {
    // Keeps `OnBeaten` to a single call.
    if (health == 0) return;
    health = std::max(health - damage, 0);
    Animator->SetTrigger("Flinch");
    OnHurt.Raise(static_cast<float>(health) / FullHealth);
    if (health == 0) OnBeaten.Raise();
}

void SampleHero::OnPhysicsStep() {
    const bool wasGrounded = std::exchange(grounded, StandsOnSomething());
    if (grounded && !wasGrounded) OnLanded.Raise();

    const Vec3 wanted = WantedVelocity();
    Vec3 velocity = MoveTowards(Flat(Body->Velocity()), wanted, Acceleration * Time::Delta());
    // Only the ground speed is eased; falling keeps its own pace.
    velocity.y = Body->Velocity().y;
    if (grounded && Controls::IsDown("Jump")) {
        velocity.y = JumpSpeed;
        Animator->SetTrigger("Jump");
        OnJumped.Raise();
    }
    Body->SetVelocity(velocity);

    if (wanted != Vec3(0)) {
        Self().SetRotation(RotateTowards(Self().Rotation(), LookRotation(wanted), TurnSpeed * Time::Delta()));
    }
    Animator->SetFloat("Speed", Length(wanted), StrideDamping);
    // On the step of the jump `grounded` is still true, so the jump's speed marks the robot as
    // airborne.
    Animator->SetBool("Airborne", !grounded || velocity.y == JumpSpeed);
}

Vec3 SampleHero::WantedVelocity() const {
    const Vec3 stick(Controls::Axis("Horizontal"), 0, Controls::Axis("Vertical"));
    const Quat view = LookRotation(Flat(Camera::Main()->Self().Forward()));
    // A diagonal stick of (1, 1) has length 1.41 and is cut to 1, so diagonals are no faster.
    return view * ClampLength(stick, 1) * TopSpeed;
}

bool SampleHero::StandsOnSomething() const {
    // The ball's centre stops at 0.6 - 0.38 = 0.22, so its underside feels 0.08 below the robot's
    // position.
    const Ray down{Position() + axis::Up * FeelerHeight, -axis::Up};
    return Physics::SphereCast(down, FeelerRadius, FeelerReach).has_value();
}
