// Blinks the car's lamps: every 2 s, from 2 s after it is switched on, each lamp that is lit goes out and
// each that is out lights.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class CarLightDipper : public Component {
public:
    static constexpr float Interval = 2;

    std::vector<Ref<Object>> Lights;
    bool islightON = false;

    void ligtonoff();

private:
    void OnEnable() override;
};
