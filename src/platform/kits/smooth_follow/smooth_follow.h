// A chase camera: it stays `distance` behind its target and `height` above it, turns after the target's
// heading and rises and falls after its height, each with a lag, and looks at the target.
//
//     auto& chase = eye.Add<SmoothFollow>();
//     chase.target = car;
//     chase.distance = 8;   // a boost may pull it back further
#pragma once

#include "platform/scene/component.h"

class SmoothFollow : public Component {
public:
    Ref<Object> target;
    float distance = 10;
    float height = 5;
    // How quickly the lag is made up, per second.
    float rotationDamping = 3;
    float heightDamping = 2;
    // Looks at this far above the target's origin.
    float lookHeight = 1;

    // Snaps behind the target, as when the form has just come.
    void SnapBehind();

private:
    void OnEnable() override { SnapBehind(); }
    void OnLateUpdate() override;
    void Place(float heading, float eyeHeight);
};
