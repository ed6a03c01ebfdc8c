/*
 * Applies hits and full heals, raising events for both.
 */
#include "character/health/health.h"

#include <algorithm>

namespace Zorvik {

void Health::ApplyDamage(float amount, bool fire) {
    // A hit at zero health is ignored, so death is not raised again.
    if (currentHealth <= 0) return;
    currentHealth -= amount;
    OnDamaged.Raise();
    if (currentHealth <= 0) OnDead.Raise(fire);
    currentHealth = std::clamp(currentHealth, 0.f, maxHealth);
}

void Health::HealPlayer() {
    currentHealth = maxHealth;
    OnHealed.Raise();
}

}  // namespace Zorvik
