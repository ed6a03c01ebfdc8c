/*
 * Passes the attack states' switch on to the hit box; without one, nothing happens.
 */
#include "combat/weapons/meele_weapon.h"

#include "character/health/hitbox.h"

namespace Zorvik {

void MeeleWeapon::EnableDistableTrigger(bool value) {
    if (hitbox) hitbox->EnableHitbox(value);
}

}  // namespace Zorvik
