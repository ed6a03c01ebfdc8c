// A pooled pick-up that heals the hero when it walks into it, with a burst on the hero, and gives itself up
// after `AutoDestructTime` seconds untouched. Either way it switches itself off, ready for its pool.
#pragma once

#include "platform/scene/component.h"

class HealthPickUp : public Component {
public:
    bool PickedUp = false;
    int HealthPoints = 0;
    float AutoDestructTime = 0;
    float _AutoDestructSaveTime = 0;

    // Switches it off, unless it has been picked up.
    void AutoDestruct();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
};
