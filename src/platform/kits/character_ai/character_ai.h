// A fighting character that thinks for itself: it wanders, chases and strikes its target, keeps its distance
// or runs away, flinches when hit and dies at 0 hit points. Bosses and a few fighters of the city use it.
//
//     auto& ai = boss.Add<CharacterAI>();           // beside a NavAgent, and an Animator if it has a body
//     ai.StartingHealth = 400;
//     ai.CurrentTarget = hero;
//     ai.behaviour = CharacterAI::Behaviour::Aggressive;
//     ai.OnDeath.Add(health, &BossHealth::Died);
//
// It walks through the `NavAgent` on its object and never moves the object itself, so an agent that is off
// leaves it standing. It knows nothing of the game: what its blows do is the `PlayerDamageHook`'s business,
// which the game fills, or leaves empty so that the blows hurt nobody.
//
// The animator on its object, when there is one, must have these parameters:
// - float "Speed": metres a second that it is moving (blend idle, walk and run on it);
// - triggers "Attack" (a swing begins), "Hit" (it flinches) and "Die".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/base/event.h"
#include "platform/scene/component.h"

class Animator;
class NavAgent;

class CharacterAI : public Component {
public:
    // Without a target, or `Passive`, it wanders whatever this says.
    enum class Behaviour : uint8_t { Aggressive, Cautious, Passive };
    // What wandering is: strolling round where it started, walking to `WanderDestination` (without one, to
    // where it last saw its target), or standing.
    enum class WanderMode : uint8_t { Patrol, Destination, Stand };
    // A cautious coward runs from its target; a cautious brave one stands its ground and strikes in reach.
    enum class Confidence : uint8_t { Brave, Coward };
    // The pace of wandering and of running away.
    enum class WanderAnimation : uint8_t { Walk, Run };
    // Who dealt a blow.
    enum class TargetKind : uint8_t { Player, NPC };

    static constexpr const char* SpeedParameter = "Speed";
    static constexpr const char* AttackTrigger = "Attack";
    static constexpr const char* HitTrigger = "Hit";
    static constexpr const char* DieTrigger = "Die";

    int StartingHealth = 100;
    // Set from `StartingHealth` when it is created, and when it is switched on again after a death.
    int CurrentHealth = 100;
    Ref<Object> CurrentTarget;
    Behaviour behaviour = Behaviour::Passive;
    WanderMode wanderMode = WanderMode::Patrol;
    std::optional<Vec3> WanderDestination;
    Confidence confidence = Confidence::Brave;
    WanderAnimation wanderAnimation = WanderAnimation::Walk;
    // Seconds from one swing to the next.
    float WaitBeforeNextAttack = 1.5f;

    // Tuning.
    float WalkSpeed = 2;
    float RunSpeed = 5.5f;
    // A target farther than this is out of mind: it wanders instead.
    float SightRange = 30;
    // It swings when the target is this close, and the blow lands if it still is, give or take a little.
    float AttackReach = 2;
    // From the start of the swing to the moment that the blow lands.
    float AttackHitDelay = 0.4f;
    float AttackDamage = 10;
    // How far round its start it strolls on patrol.
    float WanderRadius = 8;
    // How far ahead of its pursuer it aims each time that it runs.
    float FleeDistance = 12;
    // It stands still this long after each blow that it takes.
    float FlinchTime = 0.4f;

    // Raised at each blow that it takes, also the last, and once at its death.
    Event<> OnDamage;
    Event<> OnDeath;
    // Called at the moment that a blow lands, with the target and `AttackDamage`.
    std::function<void(Object& target, float damage)> PlayerDamageHook;

    // A blow taken. Nothing once dead.
    void Damage(int amount, TargetKind attacker = TargetKind::Player);
    // The moment that a blow lands on the current target; the kit's own swings call it, and an animation
    // event may too.
    void PlayerDamage();
    bool IsDead() const { return dead; }
    // Swings begun since it was created.
    int Attacks() const { return attacks; }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    enum class Doing : uint8_t { Wandering, Chasing, Holding, Fleeing };

    void Revive();
    void Die();
    void Think(Object* target, float distance);
    void Wander();
    void Chase(Object& target, float distance);
    void Hold(Object& target, float distance);
    void Flee(Object& target);
    void Swing();
    void Strike();
    void GoTo(Vec3 point, float speed);
    void Halt();
    void Face(const Object& target);
    void Animate();
    float WanderSpeed() const { return wanderAnimation == WanderAnimation::Run ? RunSpeed : WalkSpeed; }

    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Vec3 home{};
    std::optional<Vec3> heading;
    std::optional<Vec3> lastSeen;
    Doing doing = Doing::Wandering;
    double nextAttackAt = 0;
    double flinchUntil = 0;
    int attacks = 0;
    bool dead = false;
};
