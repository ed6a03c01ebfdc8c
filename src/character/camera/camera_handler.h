// A pivot rig that trails the hero's hub: its root follows the hub, and a child pivot carries the pitch. It
// also holds the game to the top frame rate when it starts, since some rules count frames.
//
//     auto& rig = cameraRoot.Add<Zorvik::CameraHandler>();
//     rig.target = hub;
//     rig.mTransform = cameraRoot;
//     rig.pivot = cameraRoot.Find("Pivot");
//     rig.values = Zorvik::HeroCameraValues();
//
// Only the follow runs by itself. `FixedTick`, the look of a tick, is for a rule that drives the rig.
#pragma once

#include "character/camera/camera_values.h"
#include "platform/scene/component.h"

namespace Zorvik {

class RobotController;

class CameraHandler : public Component {
public:
    Ref<RobotController> target;
    // The root that follows, and its child whose pitch is the tilt.
    Ref<Object> mTransform;
    Ref<Object> pivot;
    CameraValues values;
    bool isAiming = false;
    // Degrees: the root's yaw and the pivot's pitch.
    float lookAngle = 0;
    float tiltAngle = 0;

    // Turns the rig by the look pad over `delta` seconds, quicker while aiming.
    void FixedTick(float delta, bool aiming);

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

}  // namespace Zorvik
