// The hit points of the flying enemies that come for the eagle and the dragon. A death pays its coins once,
// blows the body apart and 3 s later puts it together again, hidden, for the flying squad to send back.
// When the player leaves the flying forms they retire quietly, for nothing (`DeadWithoutFight`).
#pragma once

#include "platform/kits/shooter/shot_receiver.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

class Model;

class FlyingTankHealth : public Component, public ShotReceiver {
public:
    static constexpr int BulletDamage = 50;
    static constexpr int DeathCoins = 75;

    int Health = 0;
    // The starting value, taken at creation.
    int _Health = 0;
    Ref<Model> BodyMesh;
    // The intact body, and the wreck.
    Ref<Object> HideGameObject;
    Ref<Object> ShowDieGameObject;
    MaterialPtr DeathMaterial;
    Ref<Object> DeathExplosion;
    MaterialPtr OriginalBodyMaterial;
    bool IsDead = false;
    // A quest's gunship: its death counts for the quest.
    bool QuestEnemy = false;

    void DealDamage(int Damage);
    void OnHit(const RaycastHit&) override { OnHit(); }
    void OnHit();
    void Dead();
    void ResetCar();
    void DeadWithoutFight();

private:
    void OnCreate() override;
    void OnEnable() override;
    void CheckDeath();
    // Drops from the manager's list every flying enemy whose body is no longer out.
    static void ForgetWrecks();
};
