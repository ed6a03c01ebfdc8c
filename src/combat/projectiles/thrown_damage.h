// Small things that hurt what they strike: a prop the hero throws (`ApplyDamageToEnemyOnTrigger`, by the
// tag road's thrown-object column, only while it is switched on) and the hero framework's generic
// projectile (`Zorvik::ProjectileMover`, 100 of fire damage to the first thing it strikes, then back to its
// pool by switching itself off, as it does after 8 s of flight anyway).
#pragma once

#include "platform/scene/component.h"

class Rigidbody;

class ApplyDamageToEnemyOnTrigger : public Component {
public:
    // Not read: every throw hurts the same.
    float ExplosionRadius = 2;
    float ExplosionForce = 10;
    int RequiredSpeedForDamage = 5;
    Ref<Rigidbody> rigidbody;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
};

namespace Zorvik {

class ProjectileMover : public Component {
public:
    static constexpr float Life = 8;
    static constexpr float Damage = 100;

    float remaingTime = 0;

private:
    void OnEnable() override { remaingTime = Life; }
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace Zorvik

// The dogs' attack effect, shown from the scene.
class DogsAttack_Partical : public Component {
public:
    Ref<Object> DogsParticalOn;

    void ShowDogsPartical();
};
