// Holds the car's body level in the air: each physics step it looks for ground up to `rayHeight` below, and
// freezes the body's rotation while there is none, so that a jump off a ramp lands on the wheels. After
// `Threshold` seconds without ground it lets go once, and holds again until the ground comes back.
#pragma once

#include "platform/scene/component.h"

class Rigidbody;

class SteerHelperCustom : public Component {
public:
    Ref<Rigidbody> rb;
    bool onGround = true;
    // Seconds.
    int Threshold = 5;
    float rayHeight = 10;
    // The ground routine, running or finished; none once the ground is found.
    RoutineId GroundHelper{};

    bool GetGrounded() const { return onGround; }

private:
    void OnPhysicsStep() override;
    Routine CountInTheAir();
    bool GroundBelow() const;

    bool groundHelperHeld = false;
};
