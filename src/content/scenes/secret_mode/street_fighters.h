// The secret mode's fighters, whole: model, animator, body, health, and their moves. The scene places them.
//
//     Spawn(street_fighters::Hero(), root).SetPosition(street.heroStart);
#pragma once

#include <vector>

#include "gameplay/secret_mode/fighters/damage_object.h"
#include "gameplay/secret_mode/fighters/weapon.h"
#include "platform/scene/template.h"

class Object;

namespace street_fighters {

// The gang's three kinds, then their boss.
enum class Kind {
    // Quick, light, punches in pairs.
    Thug,
    // Slow and heavy, knocks down.
    Bruiser,
    // Keeps its distance and darts in with kicks.
    Kicker,
    Boss
};

// Tagged "Player": `PlayerMovement`, `PlayerCombat` with its combos and the special weapon, health.
Template Hero();
// Tagged "Enemy": `EnemyAI` with its attacks, health and an overhead health bar.
Template Enemy(Kind kind);
// What the hero holds: the bat, and the special weapon that the throw button brings.
Template BatInHand();
Template SpecialWeaponInHand();
// The thrown special weapon, a `Projectile`; the build's resources list it as "SpecialWeapon".
Template SpecialWeaponProjectile();
// What a bat breaks into.
Template BrokenBat();

// The moves. Each blow's `duration` is its clip's length, and each clip raises "Check4Hit" inside it.
struct HeroMoves {
    std::vector<secret_mode::DamageObject> punches;
    std::vector<secret_mode::DamageObject> kicks;
    secret_mode::DamageObject jumpKick;
    secret_mode::DamageObject groundPunch;
    secret_mode::DamageObject groundKick;
    secret_mode::DamageObject runningPunch;
    secret_mode::DamageObject runningKick;
};
const HeroMoves& HeroMoveTable();
// The bat that lies on the street (`street_props::BatPickup` hands it over): three hits and it breaks.
secret_mode::Weapon Bat();
// The special weapon that the throw button brings: thrown once, it spawns "SpecialWeapon".
secret_mode::Weapon SpecialWeapon();

// How each kind fights.
struct KindValues {
    int health;
    float walkSpeed;
    float walkBackwardSpeed;
    float attackInterval;
    // Percent.
    float defendChance;
    float KnockdownTimeout;
    float hitRecoveryTime;
    float attackRangeDistance;
    bool PickRandomAttack;
    std::vector<secret_mode::DamageObject> attacks;
};
const KindValues& ValuesOf(Kind kind);
// Names for the gang, one a line.
extern const char* const GangNames;

// Gives an enemy's body and its model the moves of `kind`: the `EnemyAI` with its attacks and values, its
// health, and the model's animator with the events bound. The body needs its `Rigidbody` and
// `CapsuleCollider` already; `model` is a child of it with the humanoid skeleton, which gets the animator.
// The city's traffic robot fights with this.
void ArmAsEnemy(Object& enemy, Object& model, Kind kind);

}  // namespace street_fighters
