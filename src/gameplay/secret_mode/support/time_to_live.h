// Destroys its object after a while: the copies of effects, the broken pieces of a crate.
#pragma once

#include "platform/scene/component.h"

namespace secret_mode {

class TimeToLive : public Component {
public:
    // Seconds.
    float LifeTime = 1;

    void DestroyGO();

private:
    void OnStart() override;
};

}  // namespace secret_mode
