// The hit points, death and reuse of the foot enemies (soldiers, dogs, passers-by turned shooters, policemen,
// gangsters), quest units and dragons. Any hit box, projectile or attack takes 100 off, a shooter-kit bullet
// 50, a tag-routed attack what it says. A death pays once, hides the body, shows the corpse, and 3.1 s later
// resets the enemy and deactivates it for its owner (a pool, a gang, the quest flow) to bring back.
//
//     if (Ref<EnemyHealth> enemy = other.Owner().Get<EnemyHealth>()) enemy->DealDamage(20);
#pragma once

#include <vector>

#include "character/health/hitable.h"
#include "combat/aim/aim_lockable.h"
#include "platform/kits/shooter/shot_receiver.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class EnemyAIPre;
class Image;
class MobTrigger;
class Model;

class EnemyHealth : public Component, public Zorvik::IHitable, public IAimLockable, public ShotReceiver {
public:
    // The most recently started one; the die sound asks it whether a dog died.
    static inline Ref<EnemyHealth> instance;
    // The reset is called this long after a death.
    static constexpr float ResetDelay = 3.1f;
    static constexpr int HitBoxDamage = 100;
    static constexpr int BulletDamage = 50;
    static constexpr int DeathCoins = 75;

    bool isDogs_deathSound = false;
    float maxHealth = 100;
    float Health = 0;
    Ref<Object> DeathDoll;
    Ref<Object> DeathEffect;
    std::vector<Ref<Model>> CharacterMeshes;
    Ref<EnemyAIPre> EnemyArtificialIntelligence;
    bool Dead = false;
    int DeathPoints = 0;
    bool PoolableEnemy = true;
    bool PoliceRobotEnemy = false;
    Ref<Object> HealthCanvas;
    Ref<Image> HealthBar;
    bool PoliceEnemy = false;
    bool QuestEnemy = false;
    bool MobsterEnemy = false;
    bool isDragon = false;
    // The child whose sphere collider is the AI's range trigger.
    Ref<Object> EnemyRangeSphere;
    // A gangster has been hit once already.
    bool Hit = false;
    // Copied at each hit.
    Template enemyEffectParticles;

    void ApplyDamage(float amount, bool fire) override;
    void OnHit(const RaycastHit& hit) override;
    void DealDamage(int Damage);
    void Die();
    void Reset();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void ShowHealth();
    void LayDown(bool up);
    void ShowBody(bool on);
    void TurnGangHostile();
    void StandDownGangster();
    Ref<MobTrigger> GangTrigger() const;
};
