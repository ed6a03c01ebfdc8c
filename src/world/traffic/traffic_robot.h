// The robot that a smashed traffic car becomes: shown by `TrafficCarBehavior`, it wakes up to fight shortly
// after, with its agent, body and range sphere switched on, and fights the hero as the street's gang does,
// with `secret_mode::EnemyAI`. The agent only brings it back within sight of a hero who got away.
//
// The city's hero is no street fighter, so the robot bridges the two: the hero's blows, shots and blasts
// reach it through `IHitable` and land as street blows, and its own blows reach the hero's health through
// the `CityHeroBlows` that it gives the form it fights.
#pragma once

#include "character/health/hitable.h"
#include "combat/aim/aim_lockable.h"
#include "gameplay/secret_mode/fighters/damage_object.h"
#include "gameplay/secret_mode/fighters/unit_messages.h"
#include "platform/kits/shooter/shot_receiver.h"
#include "platform/scene/component.h"

namespace secret_mode {
class EnemyAI;
}

class TrafficRobot : public Component,
                     public Zorvik::IHitable,
                     public IAimLockable,
                     public ShotReceiver,
                     public secret_mode::DeathListener {
public:
    static constexpr float FightDelay = .95f;
    // What felling it pays, as any kill in the city.
    static constexpr int DeathCoins = 75;
    static constexpr int ShotDamage = 50;
    // How long the agent leads it round what stood in its way.
    static constexpr float DetourTime = 1.5f;

    // Its sphere collider is the robot's range trigger.
    Ref<Object> EnemyRange;
    // A blow of the city at least this heavy knocks it down.
    float KnockDownDamage = 150;

    // The hero's blows, shots and blasts, as street blows from the hero.
    void ApplyDamage(float amount, bool fire) override;
    // The shooter kit's guns: a bullet's worth.
    void OnHit(const RaycastHit& hit) override;
    void Death() override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void FightMode();
    // The active form, which it fights and which its blows reach.
    Ref<Object> Hero() const;

    Ref<secret_mode::EnemyAI> ai;
    bool fighting = false;
    double detourUntil = 0;
};

// The traffic robot's blows on the city's hero: what a street blow takes off the hero's health.
class CityHeroBlows : public Component, public secret_mode::IDamagable {
public:
    void Hit(const secret_mode::DamageObject& damage) override;
};
