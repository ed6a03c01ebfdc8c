/*
 * Each frame the object turns towards its destination by a limited angle and then moves along its
 * new forward, so it takes bends in an arc. Arrival is only a flag, which WayPointNavigator polls
 * and answers with the next SetDestination. Brakes and RestartPower reload the count of slow
 * frames from the value saved in OnCreate.
 */
#include "world/waypoints/character_navigation_controller.h"

#include "platform/base/time.h"
#include "platform/math/rotation.h"
#include "platform/scene/object.h"

namespace {

// After a brake the car pulls away at an eighth of the way from its starting speed to its full one.
constexpr float SlowDrivingShare = .125f;

}  // namespace

void CharacterNavigationController::OnCreate() {
    _StopToMaxSpeedAccelerationDelay = StopToMaxSpeedAccelaerationDelay;
}

void CharacterNavigationController::SetDestination(float x, float y, float z) {
    Destination = {x, y, z};
    ReachedDestination = false;
}

void CharacterNavigationController::KillPower() { EngineRunning = false; }

void CharacterNavigationController::RestartPower() {
    EngineRunning = true;
    HurdleAhead = false;
    Stopped = false;
    ResetAccelerationDelay();
}

void CharacterNavigationController::Brakes() {
    Stopped = true;
    ResetAccelerationDelay();
}

void CharacterNavigationController::ResetAccelerationDelay() {
    StopToMaxSpeedAccelaerationDelay = _StopToMaxSpeedAccelerationDelay;
}

// With speeds of 2 and 10 the slow pace is 2 + 0.125 * 8 = 3. A delay of 3 gives three slow
// frames, as the call that clears Stopped still returns the slow pace. Call it just once per
// moving frame, because it counts; frames spent waiting at a hurdle do not reach it.
float CharacterNavigationController::Speed() {
    if (!Stopped) return MovementSpeed;
    if (--StopToMaxSpeedAccelaerationDelay <= 0) Stopped = false;
    return StartingSpeed + SlowDrivingShare * (MovementSpeed - StartingSpeed);
}

void CharacterNavigationController::OnUpdate() {
    Object& self = Self();
    const Vec3 position = self.Position();
    if (!EngineRunning || HurdleAhead || position == Destination) return;
    // Height is left out, so a destination above or below neither tilts the object nor keeps it
    // from arriving.
    const Vec3 offset{Destination.x - position.x, 0, Destination.z - position.z};
    if (Length(offset) < StopDistance) {
        ReachedDestination = true;
        return;
    }
    ReachedDestination = false;
    const float step = Time::Delta();
    self.SetRotation(RotateTowards(self.Rotation(), LookRotation(offset), RotationSpeed * step));
    self.Move(self.Forward() * (Speed() * step));
}
