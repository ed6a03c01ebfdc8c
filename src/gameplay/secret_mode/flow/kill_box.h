// Below the street: whatever falls in is gone, and the level may start again.
#pragma once

#include "platform/scene/component.h"

namespace secret_mode {

class KillBox : public Component {
public:
    bool RestartOnPlayerKill = false;
    bool RestartOnEnemyKill = false;

private:
    void OnTriggerEnter(Collider& other) override;
    Routine RestartLevel();
    bool restarting = false;
};

}  // namespace secret_mode
