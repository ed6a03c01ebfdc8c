// Hit points of the hero's rigs and of rope targets. The hub hears `OnDead` and `OnHealed`; the hero's
// fighting health is `GameManager::Health`, and no enemy calls this.
#pragma once

#include "character/health/hitable.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace Zorvik {

class Health : public Component, public IHitable {
public:
    float maxHealth = 100;
    float currentHealth = 100;

    Event<> OnDamaged;
    Event<> OnHealed;
    // With the `fire` flag of the killing hit.
    Event<bool> OnDead;

    // Ignored once dead; a negative amount heals, up to the maximum.
    void ApplyDamage(float amount, bool fire) override;
    // Full again, and alive.
    void HealPlayer();

private:
    void OnStart() override { currentHealth = maxHealth; }
};

}  // namespace Zorvik
