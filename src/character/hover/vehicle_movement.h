// The hover bike's drive: it floats its body at `hoverHeight` over the ground with a PID loop, pushes it by
// the throttle, steers it by torque, rolls the visible body into turns and cancels sideways sliding. It
// drives or flies: flying lifts the hover height, which the player raises and lowers, and shows the wings.
// The animated bike runs a small state machine on its animator and plays named stunts.
//
//     auto& drive = rig.Add<VehicleMovement>();
//     drive.whatIsGround = layers::Walkable;
//     drive.VehicleBody = rig.Find("Body");
//     flyButton.OnClick.Bind(drive, &VehicleMovement::Fly);
#pragma once

#include <string>
#include <vector>

#include "core/motion/pid_controller.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class Animator;
class AudioSource;
class PlayerInput;
class Rigidbody;

enum class BikeDriveStates { Idle = 0, Start = 1, Driving = 2, EndDrive = 3, Reverse = 4 };
enum class ControllerTypes { Drivable = 0, Flying = 1 };

// A stunt's effects, found by the stunt's name.
struct StuntParticles {
    std::string ParticleName;
    std::vector<Ref<Object>> Particles;
    // Kept with the stunt; the stunt plays none.
    std::string StuntAudioClip;
};

class VehicleMovement : public Component {
public:
    // Along the rig's forward, this physics step.
    float speed = 0;
    float driveForce = 17;
    float slowingVelFactor = .99f;
    float brakingVelFactor = .95f;
    float angleOfRoll = 30;
    BikeDriveStates BikeDriveState = BikeDriveStates::Idle;
    ControllerTypes ControllerType = ControllerTypes::Drivable;

    float hoverHeight = 1.5f;
    float maxGroundDist = 5;
    float hoverForce = 300;
    LayerMask whatIsGround = layers::Castable;
    PIDController hoverPID;

    // Taken from the same object when not set.
    Ref<PlayerInput> bikeInput;
    Ref<Rigidbody> bikeRigidBody;
    Ref<Object> VehicleBody;
    Ref<Object> BackWheel;

    // Metres a second, and pulls in metres a second squared.
    float terminalVelocity = 100;
    float hoverGravity = 20;
    float fallGravity = 80;
    float upwardForce = 5;
    float maxFlyHeight = 40;
    float minFlyHeight = 7;
    float flyMaxGroundDist = 50;
    float flyHoverGravity = 0;
    // What landing restores.
    float driveHoverHeight = 2;
    float driveMaxGroundDist = 5;
    float driveHoverGravity = 20;

    bool isAnimatedBike = false;
    Ref<Animator> BikeAnimator;
    std::vector<StuntParticles> StuntParticle;

    Ref<Object> Wings, DriveButton, FlyButton, DriveControl, FlyControl;

    Ref<AudioSource> EngineAudio;
    float EngineMinVol = 0, EngineMaxVol = 1, EngineMinPitch = .8f, EngineMaxPitch = 1.6f;

    // `driveForce` / `terminalVelocity`, worked out when the drive starts.
    float drag = .17f;
    bool isOnGround = false;
    float rudderValue = 0;
    float rotationTorqueValue = 0;

    // The fly and drive buttons; each acts only from the other mode.
    void Fly();
    void Drive();
    // A stunt button: in Driving, the animator's trigger of that name, and the stunt's effects.
    void PlayStuntOnBike(const std::string& stuntName);
    // 1 at terminal speed.
    float GetSpeedPercentage() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    float Steering() const;
    void Hover(float steering);
    void Propel(float steering);
    void FlyingHeight();
    void RunStateMachine();
    void Enter(BikeDriveStates state, const char* trigger);
};
