/*
 * Turns its object towards a point by yaw alone, then aims the camera pivot to match.
 */
#include "core/motion/look_at_target.h"

#include "platform/scene/object.h"

void LookAtTarget::OnCreate() {
    if (!Instance) Instance = this;
}

void LookAtTarget::LookTo(Vec3 point) {
    Object& self = Self();
    self.LookAt(point);
    self.SetLocalEuler({0, self.LocalEuler().y, 0});
    LockToPlayer();
}

void LookAtTarget::LockToPlayer() {
    if (!tpsCamera || !cameraTarget) return;
    // With a followed yaw of 90 and an HValu of 10, the pivot's yaw is 100.
    tpsCamera->SetWorldEuler({VValu, cameraTarget->LocalEuler().y + HValu, 0});
}
