// The ring's opponent: it walks up to the robot, swings at it on a timer, flinches at each blow and goes down
// at the last. Its swings never hurt; the robot's fists, kicks and weapons hurt it through `IHitable`.
//
//     auto& boxer = opponent.Add<FightingEnemy>();
//     boxer.Target = ringCorner;
//     boxer.Attacks = {"Jab", "Hook"};
//     boxer.Health = 100;
#pragma once

#include <string>
#include <vector>

#include "character/health/hitable.h"
#include "combat/aim/aim_lockable.h"
#include "platform/scene/component.h"

class Animator;
class Collider;
class Image;
class NavAgent;

class FightingEnemy : public Component, public Zorvik::IHitable, public IAimLockable {
public:
    // The knocked-out opponent lies this long before the ring hears of it.
    static constexpr float KnockOutSeconds = 5;

    // Where it walks to and faces: the robot's place in the ring.
    Ref<Object> Target;
    Ref<NavAgent> EnemyAgent;
    Ref<Animator> EnemyAnimator;
    // Trigger names, each list used in turn.
    std::vector<std::string> Attacks, Hits;
    // Seconds between swings.
    float AttackTime = 2.5f;
    Ref<Image> HealthBar;
    float Health = 100;
    // Shown in turn, one for each swing and for each blow taken.
    std::vector<Ref<Object>> AttackParticles, HitParticles;
    // Off the navigation mesh (the ring's canvas is raised), it walks straight at `Target` at this pace.
    float WalkSpeed = 1.6f;

    bool isFightStart = false;
    bool isDead = false;
    bool isHit = false;
    bool isReachedTarget = false;
    int attackCounter = 0, attackParticleCounter = 0, hitParticleCounter = 0, hitCounter = 0;
    // Seconds until the next swing.
    float lastAttackTime = 0;
    float _health = 0;

    void SetTarget();
    void ApplyDamage(float amount, bool fire) override;
    // Animation events: the blow lands; the other two are heard and do nothing.
    void Check4Hit();
    void AddForce(float /*force*/) {}
    void PlaySFX(const std::string& /*sfxName*/) {}

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Attack();
    void WalkOn();
    void KnockOut();
    void KnockedOut();
    void SetTrigger(const std::string& name);
    void Reset();
};
