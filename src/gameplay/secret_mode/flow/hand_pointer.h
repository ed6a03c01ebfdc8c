// A pointing hand that pulses, with a sound, to tell the player to walk on once a wave is cleared.
#pragma once

#include <string>

#include "platform/math/curve.h"
#include "platform/scene/component.h"

class Image;

namespace secret_mode {

class HandPointer : public Component {
public:
    Ref<Image> sprite;
    // Pulses a second.
    float speed = 1;
    float delayBeforeStart = 0;
    std::string sfx;
    Curve alphaCurve;
    bool HandActive = false;
    float t = 0;
    float startTime = 0;

    void ActivateHandPointer();
    void DeActivateHandPointer();

private:
    void OnUpdate() override;
};

}  // namespace secret_mode
