// The hit points of a fighter of the secret mode, hero or enemy. At 0 it tells its fighter "Death"
// (`DeathListener`); the health bars listen to its changes.
#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace secret_mode {

class HealthSystem : public Component {
public:
    int MaxHp = 20;
    int CurrentHp = 20;
    bool invulnerable = false;
    Sprite HUDPortrait;
    std::string PlayerName;
    // The fraction `CurrentHp`/`MaxHp`, and the fighter.
    Event<float, Object&> onHealthChange;
    // The same, from every fighter: the HUD's bars listen here, whoever is hit.
    static inline Event<float, Object&> OnAnyHealthChange;

    void SubstractHealth(int damage);
    void AddHealth(int amount);
    bool isDead() const { return CurrentHp == 0; }

private:
    void OnStart() override;
    void Changed();
};

}  // namespace secret_mode
