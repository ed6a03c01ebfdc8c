// The shooter kit's character motor: it walks, runs and turns a rigid body by the direction that its input
// gives, jumps it, pulls it down by a gravity of its own that a jump may change, and steers it a little in
// the air. While a melee move asks for root motion, the animator's root motion moves the body instead.
//
//     auto& motor = rig.Add<CharacterMotor>();   // beside a Rigidbody, with its rotation frozen
//     motor.groundMask = walkable;
//     motor.LandingHook = [&combat] { combat.ActivateJumpSmash(); };
//
// The animator on its object, when there is one, must have these parameters:
// - float "Speed": the walk's pace, 1 at `RunSpeed`, more in a sprint;
// - bool "OnGround"; float "VerticalSpeed", metres a second, up positive;
// - trigger "Jump", at each take-off.
#pragma once

#include <functional>

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class Animator;
class Rigidbody;

class CharacterMotor : public Component {
public:
    static constexpr const char* SpeedParameter = "Speed";
    static constexpr const char* OnGroundParameter = "OnGround";
    static constexpr const char* VerticalSpeedParameter = "VerticalSpeed";
    static constexpr const char* JumpTrigger = "Jump";

    // Its state, for the game to read.
    bool IsGrounded = true;
    bool IsAlive = true;
    // Off the ground and going down.
    bool IsFalling = false;

    // Metres a second squared. Jumps that soar or drop write it while they last.
    float Gravity = 20;
    float WalkSpeed = 1.6f;
    float RunSpeed = 5.5f;
    float SprintSpeed = 9;
    // How quickly it gets to the pace that is asked for on the ground, metres a second per second; in the air
    // it is this times `AirControl`.
    float Acceleration = 40;
    float AirControl = .15f;
    // Degrees a second.
    float TurnSpeed = 600;
    // Metres a second upwards at take-off.
    float JumpSpeed = 7;
    // Only a flight this long ends in a landing; a kerb is no jump.
    float LandingAirTime = .25f;
    // The least time between two landing steps, as between two of the landing's thumps.
    float FallSoundInterval = .4f;
    float fallSoundTimer = 0;
    // Where the feet may stand, and the probe's reach below the body's origin.
    LayerMask groundMask;
    float GroundProbe = .25f;
    float FootRadius = .3f;

    Ref<Rigidbody> body;
    Ref<Animator> animator;

    // The game's part of the landing step; the kit calls it when the landing step runs.
    std::function<void()> LandingHook;
    Event<> OnJumped;

    // What the input wants this step: a direction along the ground (its length up to 1) and a sprint.
    void Move(Vec3 direction, bool sprint);
    // Off the ground on the next physics step, when it stands.
    void Jump();
    // Turns to face along the ground, as when the character aims.
    void Face(Vec3 direction);

    // The animator's root motion moves the body while a melee move lasts.
    void StartMeleeRootMotion();
    void StopMeleeRootMotion();
    bool InMeleeRootMotion() const { return meleeRootMotion; }

    // The step that every landing runs: the game's hook, at most once in `FallSoundInterval`, and only
    // while it lives.
    void Land();

    Vec3 Velocity() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    bool ProbeGround() const;
    void Walk(Vec3& velocity, float step) const;
    void Turn(float step);
    void Animate();

    Vec3 wanted{0};
    Vec3 facing{0};
    bool sprinting = false;
    bool jumpAsked = false;
    bool meleeRootMotion = false;
    float airTime = 0;
};
