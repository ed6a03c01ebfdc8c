// The hit points of the enemy vehicles: police cars, the transforming police car, tanks and enemy
// helicopters. Damage smokes, lightly and then heavily below a third; a death blows the vehicle up (a
// helicopter falls and spins) and 3 s later it is put back together, hidden, in its police pool. Police
// vehicles pay nothing and count no kill.
#pragma once

#include "platform/kits/shooter/shot_receiver.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

class Model;
class Rotator;

class PoliceCarHealth : public Component, public ShotReceiver {
public:
    static constexpr int BulletDamage = 50;
    // How long a kick or a crash spins the vehicle.
    static constexpr float SpinSeconds = 1;
    static constexpr float SpinLow = 25, SpinHigh = 50;
    // A helicopter's rotor, and the extra spin of its wreck on each of the two spin factors.
    static constexpr float RotorSpeed = 359;
    static constexpr float HelicopterSpinFactor = 5;
    static constexpr float HelicopterFallPush = 1500000;
    static constexpr float TransformerScale = 1.15f;

    int Health = 0;
    int _Health = 0;
    Ref<Object> LightSmoke, HeavySmoke;
    Ref<Object> Wheels, Doors;
    Ref<Model> BodyMesh;
    MaterialPtr DeathMaterial;
    Ref<Object> DeathExplosion;
    MaterialPtr OriginalBodyMaterial;
    // At or below it the smoke turns heavy: a third of the starting health.
    int LowHealth = 0;
    bool PoliceCar = false, TankCar = false, Helicopter = false, TransformerCar = false;
    // 1 to 5: the manager's police pool A to E. Any other: none.
    int PoolNumber = 0;
    bool IsDead = false;
    Ref<Rotator> HeliCopterRotator;
    Ref<Object> EnemyRangeSphere;
    // The spin of a kick or a crash.
    bool ForceCollision = false;
    float Turn = 0, TurnMultiplier = 0;
    int Randomizer = 0;

    void DealDamage(int Damage);
    void OnHit(const RaycastHit&) override { OnHit(); }
    void OnHit() { DealDamage(BulletDamage); }
    void CheckDeath();
    void Dead();
    void TurnOnForceCollision();
    void ResetForceCollision() { ForceCollision = false; }
    void ResetCar();
    void DeadWithoutFight();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void UpdateSmoke();
    void Fall();
};
