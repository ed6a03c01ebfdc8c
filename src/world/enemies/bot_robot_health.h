// The hit points of the bot robots that `BotsAi` drives. A bullet takes 50. A death counts the bot among
// those killed for good, registers the kill (bots pay no coins), shows the wreck and 3.1 s later puts the bot
// back together, hidden, for its pool or quest to bring back.
#pragma once

#include <vector>

#include "platform/kits/shooter/shot_receiver.h"
#include "platform/scene/component.h"

class BotsAi;

class BotRobotHealth : public Component, public ShotReceiver {
public:
    static constexpr int BulletDamage = 50;
    static constexpr float ResetDelay = 3.1f;
    // A bot that is not reused is gone before its reset would run.
    static constexpr float DestroyDelay = 3;

    int Health = 0;
    // The starting value, taken when it starts.
    int _Health = 0;
    Ref<Object> DeathDoll;
    Ref<Object> DeathEffect;
    std::vector<Ref<Object>> CharacterMeshes;
    Ref<BotsAi> EnemyArtificialIntelligence;
    bool Dead = false;
    int DeathPoints = 0;
    bool PoolableEnemy = true;
    bool PoliceRobotEnemy = false;
    bool PoliceEnemy = false;
    bool QuestEnemy = false;
    Ref<Object> EnemyRangeSphere;

    void OnHit(const RaycastHit&) override { OnHit(); }
    void OnHit() { DealDamage(BulletDamage); }
    void DealDamage(int Damage);
    void Die();
    void Reset();

private:
    void OnStart() override { _Health = Health; }
    void Assemble(bool up);
};
