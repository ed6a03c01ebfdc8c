// A stand-in third-person character: it turns towards where it is asked to go, runs there at a pace that two
// multipliers scale, keeps to the ground, jumps, and can swing one action (a blow, a slam). It drives a
// humanoid animator through the floats "Forward" and "Turn", the bool "OnGround", the float "Jump" (the
// vertical speed in the air) and, for the action, the trigger "Action".
//
//     auto& beast = rig.Add<ThirdPersonCharacter>();
//     beast.groundMask = layers::Walkable;
//     beast.strike = fist;               // shown for the action's blow
//     rig.Add<ThirdPersonUserControl>().m_Cam = camera;
#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class Animator;
class AudioSource;
class EventArgument;
class Rigidbody;

class ThirdPersonCharacter : public Component {
public:
    // Degrees a second, standing and at full pace.
    float m_StationaryTurnSpeed = 180;
    float m_MovingTurnSpeed = 360;
    // Metres a second at full forward input, before the multiplier.
    float m_RunSpeed = 5.5f;
    float m_JumpPower = 7;
    // Extra pull in the air, in multiples of gravity, so that a leap lands briskly.
    float m_GravityMultiplier = 2;
    float m_GroundCheckDistance = .25f;
    // What a sprint scales: the pace, and the animator's playback.
    float m_MoveSpeedMultiplier = 1;
    float m_AnimSpeedMultiplier = 1;
    LayerMask groundMask = layers::Castable;

    // The action: how long it holds the character, and the window, in seconds from its start, during which
    // `strike` is shown.
    Ref<Object> strike;
    // Shown as the blow lands, and left to hide itself: the dust and the thud.
    Ref<Object> strikeEffect;
    float actionTime = 1;
    float strikeFrom = .4f, strikeUntil = .6f;
    // Played at each footstep that the clips raise.
    Ref<AudioSource> footsteps;
    Event<> OnAction;
    Event<> OnJump;
    Event<> OnLand;

    // `move` is in world space, of length 1 at most; a physics step's worth.
    void Move(Vec3 move, bool jump);
    // Starts the action unless one is under way or the character is in the air.
    void Act();

    // Bound to the clips' footstep events.
    void Footstep(const EventArgument& argument);

    bool IsGrounded() const { return grounded; }
    bool IsActing() const { return acting; }
    float ForwardAmount() const { return forwardAmount; }

private:
    void OnCreate() override;
    void OnDisable() override;

    void CheckGround();
    void Steer(float turn);
    void Pace(Vec3 direction);
    void Animate();
    Routine Action();

    Ref<Rigidbody> body;
    Ref<Animator> animator;
    bool grounded = true;
    bool acting = false;
    float forwardAmount = 0;
    float turnAmount = 0;
};

// Reads the named axes "Horizontal" and "Vertical" against the camera's heading, and the buttons "Jump" and
// (when named) the action's, and moves the character with them each physics step.
class ThirdPersonUserControl : public Component {
public:
    Ref<Object> m_Cam;
    std::string jumpButton = "Jump";
    std::string actionButton;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    Ref<ThirdPersonCharacter> m_Character;
    bool m_Jump = false;
};
