// A weapon that the hero of the secret mode holds: a bat picked up from the street, or the special weapon
// that the throw button brings. It wears out by use or by hits, and breaks.
#pragma once

#include <string>

#include "gameplay/secret_mode/fighters/damage_object.h"
#include "platform/scene/template.h"

namespace secret_mode {

enum class DEGENERATETYPE { DEGENERATEONUSE = 0, DEGENERATEONHIT = 1 };

struct Weapon {
    std::string weaponName;
    // Held in the hand. While held, `handObject` is the copy made under the hand's bone.
    Template playerHandPrefab;
    Ref<Object> handObject;
    // Left on the street where it breaks.
    Template WeaponEndState;
    int timesToUse = 1;
    DEGENERATETYPE degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
    DamageObject damageObject;
    std::string useSound;
    std::string breakSound;

    // After a swing that hit something: a weapon that wears by hits counts one down, and its last hit sounds
    // as the break.
    void onHitSomething();
};

}  // namespace secret_mode
