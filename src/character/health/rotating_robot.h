// The jet robot's whirl bites: while it spins, whatever stays inside its trigger is hurt every physics step,
// by a fixed amount that depends on the kind of target, and everything loose near it is blown away.
//
//     spinner.Add<SphereCollider>(1.5f).MakeTrigger();
//     spinner.Add<RotatingRobot>();
#pragma once

#include "platform/scene/component.h"

class RotatingRobot : public Component {
public:
    static constexpr int CarDamage = 200;
    static constexpr int EnemyDamage = 300;
    // No more than this many things are blown away in one step.
    static constexpr int MaxPushed = 10;
    static constexpr float PushLift = 3;

    float ExplosionRadius = 2;
    float ExplosionForce = 10;

private:
    void OnTriggerStay(Collider& other) override;
    void Push();
};
