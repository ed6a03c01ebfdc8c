/*
 * Each physics step measures the forward speed, holds the body over the ground, and then applies
 * steering, grip and thrust. `Hover` settles `isOnGround`, which `Propel` reads, so their order
 * matters. `Fly` and `Drive` swap the height, ray length and pull that `Hover` works with, and so
 * change the mode without a second drive loop. The animated bike's state follows from throttle and
 * speed, and decides whether stunts may play.
 */
#include "character/hover/vehicle_movement.h"

#include <cmath>

#include "character/hover/player_input.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/math/rotation.h"
#include "platform/math/scalar.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace {

// How quickly the body lines up with the ground, and the visible body rolls, per second.
constexpr float Alignment = 10;
// Inside this the steering axis counts as untouched, and a swipe steers instead.
constexpr float SteeringDeadZone = .05f;
constexpr float ThrottleOn = .1f;
// Below this the flying height is lowered rather than held.
constexpr float RiseInput = .1f;
// The hover height that taking off starts from.
constexpr float TakeOffHeight = 4;

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void VehicleMovement::OnCreate() {
    if (!bikeInput) bikeInput = Get<PlayerInput>();
    if (!bikeRigidBody) bikeRigidBody = Get<Rigidbody>();
}

void VehicleMovement::OnStart() { drag = driveForce / terminalVelocity; }

float VehicleMovement::GetSpeedPercentage() const {
    // Uses the whole velocity, so falling and sliding count too, unlike `speed`; it is not clamped
    // and can pass 1.
    return bikeRigidBody ? Length(bikeRigidBody->Velocity()) / terminalVelocity : 0;
}

float VehicleMovement::Steering() const {
    if (!bikeInput) return 0;
    const float rudder = bikeInput->rudder;
    const float swipe = bikeInput->swipe;
    const bool still = std::abs(rudder) <= SteeringDeadZone;
    // With rudder .03 a swipe of .6 steers by .6; with rudder .2 the same swipe is ignored.
    if (still && std::abs(swipe) > SteeringDeadZone) return Clamp(swipe, -1, 1);
    return rudder;
}

void VehicleMovement::OnPhysicsStep() {
    if (!bikeRigidBody || !bikeInput) return;
    speed = Dot(bikeRigidBody->Velocity(), Self().Forward());
    const float steering = Steering();
    Hover(steering);
    Propel(steering);
    // Comes last, so a changed height is first sought in the next step.
    if (ControllerType == ControllerTypes::Flying) FlyingHeight();
}

void VehicleMovement::Hover(float steering) {
    Rigidbody& body = *bikeRigidBody;
    const Ray down{Self().Position(), -Self().Up()};
    const auto hit = Physics::Raycast(down, maxGroundDist, {.mask = whatIsGround, .triggers = false});
    isOnGround = hit.has_value();
    Vec3 normal = axis::Up;
    if (hit) {
        normal = Normalized(hit->normal);
        // The PID output scales a push along the ground's normal, while the pull back grows with
        // distance: gravity 20 at 1.5 m pulls with 30. Both are accelerations, so the body's mass
        // does not matter.
        const float correction = hoverPID.Seek(hoverHeight, hit->distance);
        body.AddForce(normal * hoverForce * correction, ForceMode::Acceleration);
        body.AddForce(-normal * hoverGravity * hit->distance, ForceMode::Acceleration);
    } else {
        body.AddForce(-axis::Up * fallGravity, ForceMode::Acceleration);
    }
    const Vec3 ahead = ProjectOnPlane(Self().Forward(), normal);
    // Zero when the nose points straight along the normal; there is then no heading to level
    // towards, and the rotation is left as it is.
    if (SquaredLength(ahead) > 0) {
        const Quat level = LookRotation(ahead, normal);
        // Written rather than moved to, which would take the step's spin away and with it the steering.
        Self().SetRotation(Slerp(Self().Rotation(), level, Alignment * Time::Delta()));
    }
    rudderValue = steering;
    if (VehicleBody) {
        // Steering of .5 with a roll of 30 asks for -15 about the forward axis, on top of the
        // rig's own rotation.
        const Quat roll = Self().Rotation() * AngleAxis(-angleOfRoll * steering, axis::Forward);
        VehicleBody->SetRotation(Slerp(VehicleBody->Rotation(), roll, Alignment * Time::Delta()));
    }
}

void VehicleMovement::Propel(float steering) {
    Rigidbody& body = *bikeRigidBody;
    const PlayerInput& input = *bikeInput;
    rotationTorqueValue = steering;
    const float yawRate = Self().DirectionToLocal(body.AngularVelocity()).y;
    // Adds just the difference between the wanted and the present yaw rate, so turning settles at
    // the steering value instead of building up.
    body.AddRelativeTorque({0, steering - yawRate, 0}, ForceMode::VelocityChange);

    const float sideways = Dot(body.Velocity(), Self().Right());
    // Dividing by the step length cancels the whole slide in one step: 2 m/s sideways over .02 s
    // needs 100 m/s² the other way.
    body.AddForce(-Self().Right() * (sideways / Time::Delta()), ForceMode::Acceleration);
    if (input.thruster <= 0) body.SetVelocity(body.Velocity() * slowingVelFactor);
    // In the air there is no thrust, braking or engine update; steering, grip and the
    // closed-throttle slowing above still apply.
    if (!isOnGround) return;

    if (input.isBraking) body.SetVelocity(body.Velocity() * brakingVelFactor);
    // Drag balances full throttle at terminal speed: 17 - .17 * 100 = 0. Half throttle balances at
    // 50. Rolling backwards clamps to 0, so no drag is taken off then.
    const float propulsion = driveForce * input.thruster - drag * Clamp(speed, 0, terminalVelocity);
    if (isAnimatedBike) {
        RunStateMachine();
    } else if (ControllerType == ControllerTypes::Drivable && BackWheel) {
        BackWheel->Turn({propulsion * GetSpeedPercentage(), 0, 0});
    }
    body.AddForce(Self().Forward() * propulsion, ForceMode::Acceleration);
    if (EngineAudio) {
        EngineAudio->Volume = Lerp(EngineMinVol, EngineMaxVol, Time::Delta() * GetSpeedPercentage());
        EngineAudio->Pitch = Lerp(EngineMinPitch, EngineMaxPitch, GetSpeedPercentage());
    }
}

// Clamped at the top, so that the bike holds at its ceiling rather than a step above it.
void VehicleMovement::FlyingHeight() {
    const float step = upwardForce * Time::Delta();
    const float updown = bikeInput->updown;
    // Input from 0 up to `RiseInput` holds the height. Taking off sets 4, below the default floor
    // of 7, so down input does nothing until the bike has climbed past 7.
    if (updown >= RiseInput && hoverHeight < maxFlyHeight) {
        hoverHeight = std::min(hoverHeight + step, maxFlyHeight);
    } else if (updown < 0 && hoverHeight > minFlyHeight) {
        hoverHeight -= step;
    }
}

void VehicleMovement::RunStateMachine() {
    const float thruster = bikeInput->thruster;
    if (BikeDriveState == BikeDriveStates::Driving && BikeAnimator) {
        BikeAnimator->SetFloat("DriveAnimSpeed", GetSpeedPercentage());
    }
    const bool idle = BikeDriveState == BikeDriveStates::Idle;
    const bool reverse = BikeDriveState == BikeDriveStates::Reverse;
    const bool driving = BikeDriveState == BikeDriveStates::Driving;
    if (thruster >= ThrottleOn) {
        if (BikeAnimator && (idle || reverse)) Enter(BikeDriveStates::Driving, "StartDrive");
    } else if (thruster <= 0 && std::nearbyint(Length(bikeRigidBody->Velocity())) == 0) {
        if (BikeAnimator && (driving || reverse)) Enter(BikeDriveStates::Idle, "DriveEnd");
    } else if (thruster < 0 && idle && BikeAnimator) {
        Enter(BikeDriveStates::Reverse, "Reverse");
    }
}

// Uses `BikeAnimator` unchecked, so callers must test it first.
void VehicleMovement::Enter(BikeDriveStates state, const char* trigger) {
    BikeDriveState = state;
    BikeAnimator->SetTrigger(trigger);
}

void VehicleMovement::Fly() {
    if (ControllerType != ControllerTypes::Drivable) return;
    SetShown(DriveControl, false);
    SetShown(DriveButton, true);
    SetShown(FlyControl, true);
    SetShown(FlyButton, false);
    SetShown(Wings, true);
    ControllerType = ControllerTypes::Flying;
    hoverHeight = TakeOffHeight;
    // With the defaults the ray reaches 50, beyond the ceiling of 40, so the ground is still found
    // at full height; a shorter ray would turn hovering into falling.
    maxGroundDist = flyMaxGroundDist;
    hoverGravity = flyHoverGravity;
}

void VehicleMovement::Drive() {
    if (ControllerType != ControllerTypes::Flying) return;
    SetShown(DriveControl, true);
    SetShown(DriveButton, false);
    SetShown(FlyControl, false);
    SetShown(FlyButton, true);
    SetShown(Wings, false);
    ControllerType = ControllerTypes::Drivable;
    // Set from the driving values, not from what was in force before take-off: by default the bike
    // lands at 2, though it starts at 1.5.
    hoverHeight = driveHoverHeight;
    maxGroundDist = driveMaxGroundDist;
    hoverGravity = driveHoverGravity;
}

void VehicleMovement::PlayStuntOnBike(const std::string& stuntName) {
    if (BikeDriveState != BikeDriveStates::Driving) return;
    if (BikeAnimator) BikeAnimator->SetTrigger(stuntName);
    for (const StuntParticles& stunt : StuntParticle) {
        if (stunt.ParticleName != stuntName) continue;
        for (const Ref<Object>& particles : stunt.Particles) {
            if (particles && !particles->IsShown()) particles->Show();
        }
    }
}

// Clears motion, state and the last steering and throttle, so that none of them acts when the bike
// is switched on again. The flying or driving mode and its height are kept.
void VehicleMovement::OnDisable() {
    if (bikeRigidBody) bikeRigidBody->SetVelocity(Vec3(0));
    BikeDriveState = BikeDriveStates::Idle;
    speed = 0;
    if (bikeInput) bikeInput->rudder = bikeInput->thruster = 0;
}
