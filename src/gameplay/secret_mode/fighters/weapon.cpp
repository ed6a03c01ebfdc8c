/*
 * Wears down a weapon that degenerates by hits and readies its break sound.
 */
#include "gameplay/secret_mode/fighters/weapon.h"

#include <algorithm>

namespace secret_mode {

void Weapon::onHitSomething() {
    if (degenerateType == DEGENERATETYPE::DEGENERATEONHIT) timesToUse = std::clamp(timesToUse - 1, 0, 1000);
    // From 2 the count falls to 1, so the next blow carries breakSound.
    if (timesToUse == 1) damageObject.hitSFX = breakSound;
}

}  // namespace secret_mode
