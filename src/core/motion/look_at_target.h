// Turns to a point, keeping only the yaw, and sets the third-person camera behind what it follows: after a
// form camera's blend, so that the player looks where the new form faces.
#pragma once

#include "platform/scene/component.h"

class LookAtTarget : public Component {
public:
    // The first one made.
    static inline Ref<LookAtTarget> Instance;

    // The camera's pivot, turned by yaw and pitch, and what it follows.
    Ref<Object> tpsCamera;
    Ref<Object> cameraTarget;
    // Added to the followed model's yaw, and the pitch, in degrees.
    float HValu = 0;
    float VValu = 0;

    void LookTo(Vec3 point);
    void LockToPlayer();

private:
    void OnCreate() override;
};
