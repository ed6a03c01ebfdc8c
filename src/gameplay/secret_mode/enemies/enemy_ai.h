// The mind of an enemy of the secret mode, and of the city's traffic robot: each frame it looks for the
// hero, and walks, attacks or waits as its tactic says.
#pragma once

#include "gameplay/secret_mode/enemies/enemy_actions.h"

namespace secret_mode {

class EnemyAI : public EnemyActions, public DeathListener {
public:
    bool enableAI = true;
    StateList ActiveAIStates{UNITSTATE::IDLE, UNITSTATE::WALK};

    void SetEnemyTactic(ENEMYTACTIC tactic);
    void Death() override;
    // Turns its place among the enemies into its own depth offset from the hero's line.
    void SetZSpread();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;
    void AI();
};

}  // namespace secret_mode
