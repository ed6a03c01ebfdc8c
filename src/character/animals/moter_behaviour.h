// The motor of the beasts that run on four legs or slither: it turns the body by the steering input and pulls
// the rigid body's velocity toward its facing, at `speed` metres a second. `AnimBehaviour` builds the
// animation and the attacks on it, and `BullController` feeds it the stick.
//
//     auto& motor = beast.Add<BullController>();
//     motor.speed = 9;        // metres a second at full stick
//     motor.turnSpeed = 1.2f; // a hundred times this in degrees a second
#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

class Animator;
class Collider;
class Rigidbody;

class MoterBehaviour : public Component {
public:
    // Taken from its own object by `Init`.
    Ref<Animator> animator;
    Ref<Rigidbody> _rigidbody;
    Ref<Collider> _Collider;
    float speed = 5;
    float turnSpeed = 30;
    // x steers, y drives forward.
    Vec2 input{0};

    virtual void Init();
    // One physics step: the turn, then the pace.
    virtual void DoFixedUpdate();

protected:
    // Pulls the velocity toward the facing at `v` metres a second (1 when `v` is not above 0). Backward input
    // leaves it alone, and a hard turn at little throttle pulls forward a little.
    void ControlSpeed(float v);
};
