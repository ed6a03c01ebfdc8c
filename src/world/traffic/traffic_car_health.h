// A traffic car's or a parked car's health: light smoke once hurt, heavy smoke when low, and at 0 a push, the
// wheels gone, a wreck effect, 75 coins and the car removed half a second later. Kicks set it spinning for a
// second. The zone that owns the car hears of its loss.
//
//     car.Send(&ShotReceiver::OnHit, hit);  // 50 damage
#pragma once

#include <vector>

#include "character/health/hitable.h"
#include "combat/aim/aim_lockable.h"
#include "platform/kits/shooter/shot_receiver.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

class CarArtificialIntelligence;
class Model;

class TrafficCarHealth : public Component, public Zorvik::IHitable, public IAimLockable, public ShotReceiver {
public:
    static constexpr int DeathCoins = 75;
    static constexpr int ShotDamage = 50;
    static constexpr float RemoveDelay = .5f;
    static constexpr float SpinTime = 1;
    // Parked cars fly straight up; the velocity is capped by the physics.
    static constexpr float DummyLaunch = 100000;
    static constexpr float ExplosionForce = 200, ExplosionRadius = 2;
    static constexpr float LeastTurn = 25, MostTurn = 50;

    int Health = 0;
    int _Health = 0;
    int LowHealth = 0;
    Ref<Object> LightSmoke, HeavySmoke;
    // Hidden in the wreck.
    std::vector<Ref<Object>> Wheels;
    Ref<Model> BodyMesh;
    Ref<Object> DeathExplosion;
    MaterialPtr OriginalBodyMaterial;
    // While set, each physics step spins the car about one axis.
    bool ForceCollision = false;
    float Turn = 0, TurnMultiplier = 0;
    int Randomizer = 0;
    // The tutorial yard's cars report no loss.
    bool isTutorialObject = false;
    bool IsDead = false;
    Ref<CarArtificialIntelligence> CarSensor;
    bool DummyCar = false;

    void ApplyDamage(float amount, bool fire) override;
    void DealDamage(int Damage);
    void OnHit(const RaycastHit&) override { OnHit(); }
    void OnHit() { DealDamage(ShotDamage); }
    void TurnOnForceCollision();
    // Back on the road, whole, with its starting health.
    void ResetCar();
    // Gone without a blast or a reward: the car has become the robot.
    void DeadWithoutExplosion();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void UpdateSmoke();
    void Dead();
    void ReportLoss();
    void Shutdown();
    void RemoveCar();
    void ResetForceCollision() { ForceCollision = false; }
};
