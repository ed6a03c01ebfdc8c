/*
 * Fixes the order in which the drone kit's steps run, physics apart from per-frame work, and turns
 * held virtual keys into the feeds that steer the flight.
 */
#include "character/drone/drone_movement.h"

#include <utility>

#include "platform/input/controls.h"

void DroneMovement::OnPhysicsStep() {
    ReadVelocity();
    ClampSpeed();
    InputSettings();
    // A recorded flight still has its velocity read and clamped, but skips the movement steps
    // below.
    if (recordedFlight) return;
    UpDownMovement();
    LeftRightMovement();
    RotationMovement();
    ForwardMovement();
    HoverAndRotation();
}

void DroneMovement::OnUpdate() {
    AnimationStep();
    SoundStep();
    CameraRelativeInput();
}

void DroneCamera::OnPhysicsStep() {
    if (firstPerson)
        FirstPersonFollow();
    else
        ThirdPersonFollow();
    ZoomStep();
}

void DronePropelers::OnUpdate() {
    PropellerInput();
    SpeedDifferential();
}

void MobileDroneMovement::OnUpdate() {
    if (!droneController) return;
    static constexpr std::pair<const char*, DroneFlight::Feed> Keys[] = {
        {"W", DroneFlight::Forward},    {"S", DroneFlight::Backward},   {"A", DroneFlight::Leftward},
        {"D", DroneFlight::Rightward},  {"I", DroneFlight::Upward},     {"K", DroneFlight::Downward},
        {"J", DroneFlight::RotateLeft}, {"L", DroneFlight::RotateRight}};
    bool moved = false;
    for (const auto& [key, feed] : Keys) {
        const bool held = Controls::IsHeld(key);
        // Written on every frame, held or not, so letting go of a key brings its feed back to 0.
        droneController->customFeed[feed] = held ? 1.f : 0.f;
        moved = moved || held;
    }
    if (istrutoail && moved && delayEvent.HasListeners()) delayEvent.Raise();
}
