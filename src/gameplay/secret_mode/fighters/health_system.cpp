/*
 * Keeps the hit points between 0 and MaxHp and reports them as a fraction, once at the start and
 * after each change.
 */
#include "gameplay/secret_mode/fighters/health_system.h"

#include <algorithm>

#include "gameplay/secret_mode/fighters/unit_messages.h"
#include "platform/scene/object.h"

namespace secret_mode {

void HealthSystem::OnStart() { Changed(); }

void HealthSystem::SubstractHealth(int damage) {
    if (invulnerable) return;
    const bool wasAlive = CurrentHp > 0;
    CurrentHp = std::clamp(CurrentHp - damage, 0, MaxHp);
    // Sent on the step down to 0: 3 points less 5 clamps to 0, and a further blow finds wasAlive
    // false.
    if (wasAlive && CurrentHp == 0) Self().Send(&DeathListener::Death);
    Changed();
}

void HealthSystem::AddHealth(int amount) {
    CurrentHp = std::clamp(CurrentHp + amount, 0, MaxHp);
    Changed();
}

void HealthSystem::Changed() {
    const float fraction = MaxHp > 0 ? static_cast<float>(CurrentHp) / MaxHp : 0.f;
    onHealthChange.Raise(fraction, Self());
    OnAnyHealthChange.Raise(fraction, Self());
}

}  // namespace secret_mode
