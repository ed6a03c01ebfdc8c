// Blinks some objects faster and faster and then hides them for good: an item about to vanish, a fallen
// fighter's last moments.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace secret_mode {

class FlickerEffect : public Component {
public:
    float pauzeBeforeStart = 1.3f;
    float flickerSpeedStart = 15;
    float flickerSpeedEnd = 35;
    float Duration = 2;
    bool DestroyOnFinish = false;
    // What blinks: children of its object, which hiding would stop.
    std::vector<Ref<Object>> GFX;

private:
    void OnStart() override;
    Routine Flicker();
};

}  // namespace secret_mode
