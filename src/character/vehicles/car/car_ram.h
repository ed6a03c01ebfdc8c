// What the car runs into at speed is hurt: anything that takes damage, in proportion to how hard it was
// struck. The hero's own damage is never its business.
#pragma once

#include "platform/scene/component.h"

class CarRam : public Component {
public:
    // Metres a second of the impact below which nothing is hurt.
    float slowest = 6;
    // Damage for each metre a second of the impact.
    float damagePerSpeed = 12;

private:
    void OnCollisionEnter(const Collision& collision) override;
};
