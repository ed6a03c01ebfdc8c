// Hides its object a while after each time it is shown, for flashes that code only ever shows. The while is
// real time, so a flash shown in a pause goes too.
#pragma once

#include "platform/scene/component.h"

class DeactiveDelayCash : public Component {
public:
    // Real seconds.
    float LifeTime = 3;

    void OnCreate() override { _LifeTime = LifeTime; }
    void OnEnable() override { StartRoutine(Deactivate()); }
    // A change made while it showed lasts for that showing only.
    void OnDisable() override;

private:
    Routine Deactivate();

    float _LifeTime = 0;
};
