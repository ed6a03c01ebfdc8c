#include "platform/kits/drone/drone.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/math/rotation.h"
#include "platform/math/scalar.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace {

// Upward and downward at once are no lift; nor is a feed that is barely on.
constexpr float FeedOn = .5f;
// The engine's pitch at rest and at full speed.
constexpr float EnginePitchRest = .8f, EnginePitchFull = 1.25f;
constexpr float EngineVolumeRest = .55f, EngineVolumeFull = 1;
// Degrees between the heading that the flight last gave the body and the one it has, beyond which the body
// was turned by something else.
constexpr float TurnedElsewhere = 10;

Quat Heading(float degrees) { return Euler(0, degrees, 0); }

}  // namespace

// Flight

float DroneFlight::Pair(Feed plus, Feed minus) const {
    return std::clamp(customFeed[plus] - customFeed[minus], -1.f, 1.f);
}

bool DroneFlight::AnyFeed() const {
    return std::any_of(customFeed.begin(), customFeed.end(), [](float feed) { return feed > FeedOn; });
}

float DroneFlight::GroundSpeed() const { return Length(Flat(velocity)); }

// Towards the wanted speed at the acceleration's rate while a feed is held, and to rest at the drag's.
float DroneFlight::Approach(float now, float wanted) const {
    const float rate = wanted != 0 ? acceleration : drag;
    return Lerp(now, wanted, Clamp01(rate * Time::PhysicsStep));
}

// The body flies free of gravity and of physics' spin; the flight holds it up and turns it.
void DroneFlight::SetUpFlight() {
    body = Get<Rigidbody>();
    animator = Get<Animator>();
    currentYRotation = Self().WorldEuler().y;
    inputHeading = currentYRotation;
    turnedTo = currentYRotation;
    if (!body) return;
    body->SetGravity(false);
    body->SetConstraints(Freeze::Rotation);
}

// A rig that was turned from outside, as when it takes over from another form where that one stood, flies on
// from its new heading.
void DroneFlight::ReadVelocity() {
    if (!body) return;
    const float placed = Self().WorldEuler().y;
    if (std::abs(DeltaAngle(placed, turnedTo)) > TurnedElsewhere) {
        currentYRotation = placed;
        if (!cameraRelative) inputHeading = placed;
    }
    velocity = body->Velocity();
    local = Inverse(Heading(inputHeading)) * velocity;
}

void DroneFlight::ClampSpeed() {
    const Vec3 along = ClampLength(Vec3(local.x, 0, local.z), maxSpeed);
    local = {along.x, std::clamp(local.y, -climbSpeed * 2, climbSpeed * 2), along.z};
}

void DroneFlight::InputSettings() {
    ahead = Ahead();
    aside = Aside();
    lift = Lift();
    turn = Turn();
}

// Let go, it stops climbing and holds its height.
void DroneFlight::UpDownMovement() {
    local.y = lift != 0 ? Approach(local.y, lift * climbSpeed)
                        : Lerp(local.y, 0.f, Clamp01(climbBrake * Time::PhysicsStep));
}

void DroneFlight::LeftRightMovement() { local.x = Approach(local.x, aside * sideSpeed); }

void DroneFlight::RotationMovement() {
    turning = Lerp(turning, turn, Clamp01(acceleration * 2 * Time::PhysicsStep));
    currentYRotation = std::remainder(currentYRotation + turning * turnSpeed * Time::PhysicsStep, 360.f);
    if (!cameraRelative) inputHeading = currentYRotation;
}

void DroneFlight::ForwardMovement() { local.z = Approach(local.z, ahead * forwardSpeed); }

// Leans into its speed and banks into its turn, about its heading.
void DroneFlight::HoverAndRotation() {
    if (!body) return;
    velocity = Heading(inputHeading) * local;
    body->SetVelocity(velocity);
    const Vec3 own = Inverse(Heading(currentYRotation)) * velocity;
    const float lean = tilt * std::clamp(own.z / std::max(forwardSpeed, 1.f), -1.f, 1.f);
    const float roll = -tilt * std::clamp(own.x / std::max(sideSpeed, 1.f), -1.f, 1.f) - bank * turning;
    body->MoveRotation(Heading(currentYRotation) * Euler(lean, 0, roll));
    turnedTo = currentYRotation;
}

void DroneFlight::AnimationStep() {
    if (animator && speedParameter) animator->SetFloat(speedParameter, GroundSpeed(), .15f);
}

void DroneFlight::SoundStep() {
    if (!engine) return;
    const float share = Clamp01(GroundSpeed() / std::max(forwardSpeed, 1.f));
    engine->Pitch = Lerp(EnginePitchRest, EnginePitchFull, share);
    engine->Volume = Lerp(EngineVolumeRest, EngineVolumeFull, std::max(share, std::abs(lift)));
}

void DroneFlight::CameraRelativeInput() {
    if (cameraRelative && relativeTo) inputHeading = relativeTo->WorldEuler().y;
}

// Camera

void DroneFollowCamera::SetUpCamera() {
    ChooseDroneToControl();
    SnapBehind();
}

void DroneFollowCamera::ChooseDroneToControl() {
    const auto shown = std::find_if(drones.begin(), drones.end(),
                                    [](const Ref<Object>& drone) { return drone && drone->IsActive(); });
    const Ref<Object> next = shown != drones.end() ? *shown : nullptr;
    if (next == controlled) return;
    controlled = next;
    SnapBehind();
}

void DroneFollowCamera::SnapBehind() {
    if (!controlled) return;
    heading = controlled->WorldEuler().y;
    OnLateUpdate();
}

void DroneFollowCamera::ThirdPersonFollow() {
    if (!controlled || firstPerson) return;
    heading = LerpAngle(heading, controlled->WorldEuler().y, Clamp01(turnDamping * Time::PhysicsStep));
}

void DroneFollowCamera::FirstPersonFollow() {
    if (!controlled || !firstPerson) return;
    heading = controlled->WorldEuler().y;
}

void DroneFollowCamera::ZoomStep() {
    if (!controlled) return;
    float speed = 0;
    if (Ref<DroneFlight> flight = controlled->Get<DroneFlight>())
        speed = Clamp01(flight->GroundSpeed() / std::max(flight->forwardSpeed, 1.f));
    zoom = Lerp(zoom, speed * zoomOut, Clamp01(zoomDamping * Time::PhysicsStep));
}

void DroneFollowCamera::OnLateUpdate() {
    if (!controlled) return;
    const Vec3 eye = controlled->Position() + axis::Up * lookHeight;
    const Quat facing = Heading(heading);
    if (firstPerson) {
        Self().SetWorldPose({eye + facing * axis::Forward * .5f, facing});
        return;
    }
    Vec3 at = eye - facing * axis::Forward * (distance + zoom) + axis::Up * (height - lookHeight);
    if (auto wall = Physics::SphereCast({eye, at - eye}, wallMargin, Distance(at, eye),
                                        {.mask = blockers, .triggers = false}))
        at = eye + Normalized(at - eye) * wall->distance;
    Self().SetPosition(at);
    Self().LookAt(eye);
}

// Rotors and wings

void DronePropellers::SetUpPropellers() {
    flight = Get<DroneFlight>();
    wings = Get<Animator>();
    throttle = hoverThrottle;
}

void DronePropellers::PropellerInput() {
    if (!flight) flight = Get<DroneFlight>();
    if (!flight) return;
    const bool moving = std::abs(flight->Ahead()) + std::abs(flight->Aside()) + std::abs(flight->Turn()) > 0;
    const float lift = flight->Lift();
    wanted = lift > 0 || moving ? 1 : lift < 0 ? hoverThrottle * .6f : hoverThrottle;
}

// The rotors turn at the throttle's pace, which eases after what the feeds ask.
void DronePropellers::SpeedDifferential() {
    const float dt = Time::Delta();
    throttle = Lerp(throttle, wanted, Clamp01(spinUp * dt));
    const float share = Clamp01((throttle - hoverThrottle) / std::max(1 - hoverThrottle, .01f));
    for (const Rotor& rotor : rotors) {
        if (!rotor.part) continue;
        const float spin = Lerp(rotor.idle, rotor.full, share) * (throttle / std::max(hoverThrottle, .01f));
        rotor.part->SetLocalRotation(rotor.part->LocalRotation() * AngleAxis(spin * dt, rotor.axis));
    }
    if (wings) wings->Speed = Lerp(beatAtRest, beatAtFull, share);
}
