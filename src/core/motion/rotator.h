// Spins its object about its own up axis: a helicopter's rotor, a sign, a pick-up.
#pragma once

#include "platform/scene/component.h"

class Rotator : public Component {
public:
    float Speed = 0;  // degrees a second

private:
    void OnUpdate() override;
};
