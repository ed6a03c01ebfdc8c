// What turns a model on show: a swipe over the screen's look pad ("Mouse X") spins it, and it turns slowly by
// itself. Both run in real time, since the screens that show them stop the game's time.
#pragma once

#include "platform/math/rotation.h"
#include "platform/scene/component.h"

// A swipe that is firm enough turns it at the swipe's speed, otherwise it keeps turning slowly. Shown again,
// it faces as it did at first.
class RotateAroundGun : public Component {
public:
    bool canRotate = true;
    // Degrees a second for a swipe of one screen height a second.
    float speed = 50;
    bool rotationInitilized = false;
    Quat rotaion;

    void RotateSetting(bool v) { canRotate = v; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
};

// A swipe turns it on top of the slow turn, which `canRotate` switches. Hidden, it goes back to
// `startRotation`.
class TrackPadRotation : public Component {
public:
    // Degrees a second for a swipe of one screen height a second.
    float rotationSpeed = 10;
    bool canRotate = true;
    Vec3 startRotation{0};
    float val = 0;

private:
    void OnUpdate() override;
    void OnDisable() override;
};
