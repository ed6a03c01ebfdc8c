// The car's chase camera: `distance` behind the car and `height` above it, swinging round after the car's
// heading with a lag, kept short of the walls between it, and widening its view with the car's speed.
// Others may read and write `distance`, as a boost pulls it back.
//
//     auto& chase = eye.Add<CarCamera>();
//     chase.car = rig.Get<CarController>();
//     chase.distance = 7;
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class CarController;

class CarCamera : public Component {
public:
    Ref<CarController> car;
    float distance = 7;
    float height = 2.4f;
    // Looks at this far above the car's origin, and this far ahead of it.
    float lookHeight = 1.1f;
    float lookAhead = 2;
    float rotationDamping = 4;
    float heightDamping = 3;
    // Degrees of view, at a standstill and added at the top speed.
    float fieldOfView = 60;
    float speedWidening = 12;
    // What the camera does not go through.
    LayerMask obstacles;

    void SnapBehind();

private:
    void OnEnable() override { SnapBehind(); }
    void OnLateUpdate() override;
    void Place(float heading, float eyeHeight);

    float heading = 0;
};
