// Follows the sample scene's robot from behind, turned by the look pad.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class SampleCamera : public Component {
public:
    Ref<Object> Target;
    LayerMask Walls;

private:
    void OnLateUpdate() override;

    float yaw = 0;
    float pitch = 9;
};
