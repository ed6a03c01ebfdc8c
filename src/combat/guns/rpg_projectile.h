// The rocket of a projectile gun, handed out by the "Rpg" pool and pushed off by the gun. It bursts at the
// first solid thing it meets and hurts everything that takes damage within `radius`, the hero too if it
// stands there; the hero's own body does not set it off. A rocket that meets nothing goes back to the pool
// after a while.
#pragma once

#include <string>

#include "platform/scene/component.h"

class RpgProjectile : public Component {
public:
    // Seconds of flight before an unburst rocket is put away.
    static constexpr float Lifetime = 8;

    float radius = 5;
    float damage = 100;
    bool hasCollided = false;
    // The pool of the burst's effect.
    std::string impact = "explosion";
    bool hasImpact = true;
    float remaingTime = Lifetime;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    void Contact(Collider& other);
    void Burst();
};
