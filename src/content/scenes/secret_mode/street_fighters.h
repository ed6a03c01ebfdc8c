// The secret mode's fighters, whole: model, animator, body, health, and their moves. The scene places them.
//
//     Spawn(street_fighters::Hero(), root).SetPosition(street.heroStart);
#pragma once

#include "platform/scene/template.h"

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

}  // namespace street_fighters
