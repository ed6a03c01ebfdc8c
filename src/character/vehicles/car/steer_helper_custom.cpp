#include "character/vehicles/car/steer_helper_custom.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace {

// The ray starts this far above the body's origin, which may dip into the road on its springs.
constexpr float RayLift = .5f;

}  // namespace

void SteerHelperCustom::OnPhysicsStep() {
    onGround = false;
    if (Physics::Raycast({Position() + axis::Up * RayLift, -axis::Up}, rayHeight + RayLift,
                         {.triggers = false})) {
        onGround = true;
        if (groundHelperHeld) {
            StopRoutine(GroundHelper);
            groundHelperHeld = false;
        }
    } else if (!groundHelperHeld) {
        groundHelperHeld = true;
        GroundHelper = StartRoutine(CountInTheAir());
    }
    if (rb) rb->SetConstraints(onGround ? Freeze::None : Freeze::Rotation);
}

Routine SteerHelperCustom::CountInTheAir() {
    for (int second = 0; second < Threshold && !onGround; ++second) co_await Seconds(1);
    onGround = true;
}
