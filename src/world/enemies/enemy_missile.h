// A helicopter's missile: thrown forward as it appears, it bursts on the first thing that it meets and hurts
// the player when that is the player. One that meets nothing flies on.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class EnemyMissile : public Component {
public:
    // Copied where it bursts.
    Template DestructionParticles;
    bool Once = false;
    int Damage = 0;
    float Speed = 0;

private:
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;
};
