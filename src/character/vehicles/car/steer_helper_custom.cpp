#include "character/vehicles/car/steer_helper_custom.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

void SteerHelperCustom::OnPhysicsStep() {
    onGround = false;
    if (Physics::Raycast({Position(), -axis::Up}, rayHeight, {.triggers = false})) {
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
