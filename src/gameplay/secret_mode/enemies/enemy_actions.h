// What an enemy of the secret mode can do and how it takes a blow: walk up to the hero or keep its distance,
// attack from its list, defend now and then, get knocked down, be hit on the ground, and die. `EnemyAI`
// decides each frame which of these to do; `EnemyManager` deals out the tactics.
#pragma once

#include <string>
#include <vector>

#include "gameplay/secret_mode/fighters/damage_object.h"
#include "gameplay/secret_mode/fighters/street_layers.h"
#include "gameplay/secret_mode/fighters/unit_messages.h"
#include "gameplay/secret_mode/fighters/unit_state.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class Rigidbody;
class CapsuleCollider;

namespace secret_mode {

class UnitAnimator;

enum class ENEMYTACTIC {
    ENGAGE = 0,
    KEEPCLOSEDISTANCE = 1,
    KEEPMEDIUMDISTANCE = 2,
    KEEPFARDISTANCE = 3,
    STANDSTILL = 4
};
enum class RANGE { ATTACKRANGE = 0, CLOSERANGE = 1, MIDRANGE = 2, FARRANGE = 3 };

class EnemyActions : public Component, public IDamagable, public UnitCombat {
public:
    // Raised as an enemy is gone, with its object: the waves count it.
    static inline Event<Object&> OnUnitDestroy;

    Ref<Object> target;
    Ref<UnitAnimator> animator;
    Ref<Object> GFX;
    Ref<Rigidbody> rb;
    Ref<CapsuleCollider> capsule;

    std::vector<DamageObject> AttackList;
    bool PickRandomAttack = false;
    float hitZRange = 2;
    // Percent.
    float defendChance = 0;
    float hitRecoveryTime = .4f;
    float standUpTime = 1.1f;
    bool canDefendDuringAttack = false;
    bool AttackPlayerAirborne = false;
    DamageObject lastAttack;
    int AttackCounter = 0;
    bool canHitEnemies = false;
    bool canHitDestroyableObjects = false;
    float lastAttackTime = 0;

    bool pickARandomName = false;
    // One name a line.
    std::string enemyNamesList;
    std::string enemyName;

    float attackRangeDistance = 1.4f;
    float closeRangeDistance = 2;
    float midRangeDistance = 3;
    float farRangeDistance = 4.5f;
    float RangeMarging = 1;
    float walkSpeed = 1.95f;
    float walkBackwardSpeed = 1.2f;
    float sightDistance = 10;
    float attackInterval = 1.2f;
    float rotationSpeed = 15;
    float lookaheadDistance = 0;
    bool ignoreCliffs = false;

    float KnockdownTimeout = 0;
    float KnockdownUpForce = 5;
    float KnockbackForce = 4;

    LayerMask HitLayerMask;
    LayerMask CollisionLayer = street_layers::Solid;
    bool randomizeValues = true;
    float zSpreadMultiplier = 2;

    RANGE range = RANGE::FARRANGE;
    ENEMYTACTIC enemyTactic = ENEMYTACTIC::ENGAGE;
    UNITSTATE enemyState = UNITSTATE::IDLE;
    DIRECTION currentDirection = DIRECTION::Left;
    bool targetSpotted = false;
    bool cliffSpotted = false;
    bool wallspotted = false;
    bool isGrounded = true;
    bool isDead = false;
    Vec3 moveDirection;
    float distance = 0;
    Vec3 fixedVelocity;
    bool updateVelocity = false;
    float ZSpread = 0;
    Vec3 distanceToTarget;
    // The line that it fights along, towards larger values of its `DIRECTION`: the street's x. Depth is
    // across it. In the city the traffic robot lays it towards the hero.
    Vec3 streetAxis = axis::Right;

    StateList NoMovementStates{UNITSTATE::DEATH,
                               UNITSTATE::ATTACK,
                               UNITSTATE::DEFEND,
                               UNITSTATE::GROUNDHIT,
                               UNITSTATE::HIT,
                               UNITSTATE::IDLE,
                               UNITSTATE::KNOCKDOWNGROUNDED,
                               UNITSTATE::STANDUP};
    StateList HitableStates{UNITSTATE::ATTACK,  UNITSTATE::DEFEND, UNITSTATE::HIT,
                            UNITSTATE::IDLE,    UNITSTATE::KICK,   UNITSTATE::PUNCH,
                            UNITSTATE::STANDUP, UNITSTATE::WALK,   UNITSTATE::KNOCKDOWNGROUNDED};
    StateList defendableStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::DEFEND};

    void Hit(const DamageObject& damage) override;
    void ATTACK();
    void WalkTo(float proximity, float margin);
    void LookAtTarget();
    void Ready() override;
    void Defend();
    void CheckForHit() override;
    void DestroyUnit();
    void SetRandomValues();
    std::string GetRandomName() const;
    void TurnToDir(DIRECTION direction);
    void Move(Vec3 direction, float speed);
    Routine KnockDownSequence(Ref<Object> inflictor);
    Routine GroundHit();
    bool WallSpotted();
    bool PitfallSpotted();
    bool IsGrounded() const;
    // Sets the hero's facing of attack and the range from where the hero stands now.
    void GetDistanceToTarget();

protected:
    // The state, also on the fighter's `UnitState` when it has one.
    void SetState(UNITSTATE state);
    // Finds the parts that content did not set.
    void FindParts();
    // The street's hero is in the middle of a jump.
    bool TargetJumping() const;
    // Puts the velocity that `Move` stored on the body, once.
    void ApplyVelocity();
    // The body, or a standing one without it.
    Vec3 BodyVelocity() const;
    void SetVelocityNow(Vec3 velocity);
    // Along the street and in depth.
    Vec3 Depth() const { return Cross(streetAxis, axis::Up); }
    float Along(Vec3 offset) const { return Dot(offset, streetAxis); }
    float Across(Vec3 offset) const { return Dot(offset, Depth()); }
    Vec3 StreetToWorld(float along, float across) const { return streetAxis * along + Depth() * across; }
    // Which way along the street that lies from here.
    DIRECTION FacingTowards(Vec3 point) const { return Facing(Along(point - Position())); }
    // A fallen enemy gets up when its knock-down says, however often it is stamped on meanwhile: otherwise
    // a hero could keep it down for good.
    float LyingLeft() const;
    void StandUp();

    double standUpAt = 0;
};

}  // namespace secret_mode
