/*
 * Turns two kinds of model about their upright axis, by a rate in degrees a second times the real
 * frame time. One takes either the swipe or the idle turn, the other adds them up.
 */
#include "frontend/carousels/turntables.h"

#include <cmath>

#include "platform/base/time.h"
#include "platform/input/controls.h"
#include "platform/scene/object.h"

namespace {

constexpr const char* SwipeAxis = "Mouse X";
// Degrees a second when nobody swipes.
constexpr float IdleTurn = 20;
// Below these a finger is only resting.
constexpr float GunSwipeThreshold = 0.3f;
constexpr float PadSwipeThreshold = 0.15f;

void TurnUpright(Object& object, float degrees) { object.Turn({0, degrees, 0}); }

}  // namespace

void RotateAroundGun::OnStart() {
    rotaion = Self().LocalRotation();
    rotationInitilized = true;
}

void RotateAroundGun::OnEnable() {
    // Enabling can come before the start, when no rotation has been saved yet; the flag keeps an
    // unset one from being applied.
    if (rotationInitilized) Self().SetLocalRotation(rotaion);
}

void RotateAroundGun::OnUpdate() {
    if (!canRotate) return;
    const float swipe = Controls::Axis(SwipeAxis);
    // The sign gives the direction: at speed 50, a swipe of -0.5 turns it at -25, while one of 0.2
    // leaves it at 20.
    const float rate = std::abs(swipe) > GunSwipeThreshold ? swipe * speed : IdleTurn;
    TurnUpright(Self(), rate * Time::RealDelta());
}

void TrackPadRotation::OnUpdate() {
    val = Controls::Axis(SwipeAxis);
    float rate = std::abs(val) > PadSwipeThreshold ? val * rotationSpeed : 0;
    // Added to the swipe: 0.5 gives 5 + 20 = 25, and -0.5 gives 15. With `canRotate` off, a swipe
    // still turns it.
    if (canRotate) rate += IdleTurn;
    TurnUpright(Self(), rate * Time::RealDelta());
}

void TrackPadRotation::OnDisable() { Self().SetLocalEuler(startRotation); }
