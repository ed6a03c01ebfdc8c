// The hero's fists, feet and weapons in the secret mode: combos, running, jumping and ground attacks,
// defence, taking hits and knock-downs, picking up and using weapons, the thrown special weapon, and death.
// `PlayerMovement` does the walking; `UnitAnimator` plays it all.
#pragma once

#include <string>
#include <vector>

#include "gameplay/secret_mode/fighters/damage_object.h"
#include "gameplay/secret_mode/fighters/street_layers.h"
#include "gameplay/secret_mode/fighters/unit_messages.h"
#include "gameplay/secret_mode/fighters/unit_state.h"
#include "gameplay/secret_mode/fighters/weapon.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class Collider;
class Rigidbody;

namespace secret_mode {

class HealthSystem;
class PlayerMovement;
class UnitAnimator;
enum class BUTTONSTATE;

class PlayerCombat : public Component,
                     public IDamagable,
                     public DeathListener,
                     public PickupListener,
                     public UnitCombat {
public:
    // The special throw weapon, and the hand that holds weapons.
    Weapon weapon1;
    Ref<Object> weaponBone;

    // How far in depth a blow reaches.
    float hitZRange = 2;
    // Where in the current combo the hero is.
    int attackNum = -1;

    std::vector<DamageObject> PunchCombo;
    std::vector<DamageObject> KickCombo;
    DamageObject JumpKickData;
    DamageObject GroundPunchData;
    DamageObject GroundKickData;
    DamageObject RunningPunch;
    DamageObject RunningKick;
    DamageObject lastAttack;
    bool hasLastAttack = false;

    bool blockAttacksFromBehind = false;
    bool comboContinueOnHit = true;
    bool resetComboChainOnChangeCombo = false;
    bool invulnerableDuringJump = false;

    float hitRecoveryTime = .4f;
    // The least time between two hits taken.
    float hitThreshold = .2f;
    float hitKnockBackForce = 1.5f;
    float GroundAttackDistance = 1.5f;
    int knockdownHitCount = 3;
    float KnockdownTimeout = 0;
    float KnockdownUpForce = 5;
    float KnockbackForce = 4;
    float KnockdownStandUpTime = .8f;

    std::string knockdownVoiceSFX;
    std::string hitVoiceSFX;
    std::string deathVoiceSFX;
    std::string defenceHitSFX;
    std::string dropSFX;

    DIRECTION currentDirection = DIRECTION::Right;
    DIRECTION defendDirection = DIRECTION::Right;
    Ref<Object> itemInRange;
    Weapon currentWeapon;
    bool hasWeapon = false;
    bool continuePunchCombo = false;
    bool continueKickCombo = false;
    bool targetHit = false;
    bool isDead = false;
    bool isGrounded = true;
    bool updateVelocity = false;
    float lastAttackTime = 0;
    float LastHitTime = -1e9f;
    int hitKnockDownCount = 0;
    int hitKnockDownResetTime = 2;
    Layer EnemyLayer = street_layers::Enemy;
    Layer DestroyableObjectLayer = street_layers::DestroyableObject;
    Layer EnvironmentLayer = street_layers::Environment;
    // What the fists, feet and weapons reach.
    LayerMask HitLayerMask{street_layers::Enemy, street_layers::DestroyableObject};
    Vec3 fixedVelocity;
    std::string lastAttackInput;
    DIRECTION lastAttackDirection = DIRECTION::Right;

    StateList AttackStates{UNITSTATE::IDLE,  UNITSTATE::WALK, UNITSTATE::RUN,   UNITSTATE::JUMPING,
                           UNITSTATE::PUNCH, UNITSTATE::KICK, UNITSTATE::DEFEND};
    StateList HitableStates{UNITSTATE::DEFEND, UNITSTATE::HIT,        UNITSTATE::IDLE,       UNITSTATE::LAND,
                            UNITSTATE::PUNCH,  UNITSTATE::KICK,       UNITSTATE::THROW,      UNITSTATE::WALK,
                            UNITSTATE::RUN,    UNITSTATE::GROUNDKICK, UNITSTATE::GROUNDPUNCH};
    StateList DefendStates{UNITSTATE::IDLE, UNITSTATE::DEFEND, UNITSTATE::WALK, UNITSTATE::RUN};
    StateList MovementStates{UNITSTATE::IDLE,     UNITSTATE::WALK, UNITSTATE::RUN,   UNITSTATE::JUMPING,
                             UNITSTATE::JUMPKICK, UNITSTATE::LAND, UNITSTATE::DEFEND};

    void Hit(const DamageObject& damage) override;
    void Death() override;
    void Ready() override;
    void CheckForHit() override;
    void ItemInRange(Object& item) override;
    void ItemOutOfRange(Object& item) override;
    void equipWeapon(const Weapon& weapon);
    // A swing of the weapon in hand, which wears it.
    void useCurrentWeapon();
    // The throw button: takes the special weapon in hand and throws it.
    void BatRangEquip();
    void useCurrentWeapon1();
    // Empty `weaponName` when none is held.
    const Weapon& GetCurrentWeapon() const { return currentWeapon; }

    // Plays the move and times its end; `input` is the action that asked for it.
    void doAttack(const DamageObject& damage, UNITSTATE state, const std::string& input);

    // Stores the velocity for the next physics step, which applies it once.
    void SetVelocity(Vec3 velocity);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;

    void CombatInputEvent(const std::string& action, BUTTONSTATE state);
    void MovementInputEvent(Vec2 direction, bool doubleTapActive);
    UNITSTATE State() const;
    void SetState(UNITSTATE state);
    bool IsGrounded() const;
    void Face(DIRECTION direction);
    bool FacesTowards(const Object& other) const;
    bool DefendHeld() const;
    void Defend();
    bool NearbyEnemyDown() const;
    std::vector<Ref<Collider>> HitBox(DIRECTION direction) const;
    void pickupItem();
    void TakeHandObject(Weapon& weapon);
    void BreakWeapon(Vec3 at);
    void PlayAbove(const std::string& sound);
    void PlayAt(const std::string& sound);
    void Shake(float intensity);
    void FollowRootMotion();

    Routine KnockDownSequence(Ref<Object> inflictor);
    Routine JumpKickInProgress();
    Routine ReStartLevel();
    Routine DestroyCurrentWeapon(float delay, int weaponSerial);

    Ref<UnitState> playerState;
    Ref<UnitAnimator> animator;
    Ref<Rigidbody> rb;
    Ref<HealthSystem> health;
    Ref<PlayerMovement> movement;
    RoutineId knockDown{};
    // Counts the weapons taken in hand, so that a break that is due finds out whether the hand changed.
    int weaponSerial = 0;
    // Without an `InputManager`, the guard is held between the "Defend" press and its release.
    bool defendPressed = false;
};

}  // namespace secret_mode
