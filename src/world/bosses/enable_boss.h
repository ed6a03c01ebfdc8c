// The boss arena's gate: the player walking in starts the boss fight, once.
#pragma once

#include "platform/scene/component.h"

class EnableBoss : public Component {
public:
    bool once = false;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override { once = false; }
};
