// The hero's fists, feet and weapons in the secret mode: combos, running, jumping and ground attacks,
// defence, taking hits and knock-downs, picking up and using weapons, the thrown special weapon, and death.
// `PlayerMovement` does the walking; `UnitAnimator` plays it all.
#pragma once

#include <string>
#include <vector>

#include "gameplay/secret_mode/fighters/damage_object.h"
#include "gameplay/secret_mode/fighters/unit_messages.h"
#include "gameplay/secret_mode/fighters/unit_state.h"
#include "gameplay/secret_mode/fighters/weapon.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace secret_mode {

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
    Layer EnemyLayer;
    Layer DestroyableObjectLayer;
    Layer EnvironmentLayer;
    LayerMask HitLayerMask;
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
    // The throw button: takes the special weapon in hand and throws it.
    void BatRangEquip();
    void useCurrentWeapon1();
    // Empty `weaponName` when none is held.
    const Weapon& GetCurrentWeapon() const { return currentWeapon; }

    // Stores the velocity for the next physics step, which applies it once.
    void SetVelocity(Vec3 velocity);
};

}  // namespace secret_mode
