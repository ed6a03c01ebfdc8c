// Pulls the car's camera back while the car boosts, and lets it come in again after: the car kit's camera,
// found in the scene, or a chase camera set beside it.
//
//     auto& pull = rig.Add<UpdateCameraDistanceDuringBoost>();
//     pull.carController = rig.Get<CarController>();
//     pull.isCarKitCamera = true;
//     pull.maxOffset = 8;   // the distance while boosting
#pragma once

#include "platform/scene/component.h"

class CarCamera;
class CarController;
class SmoothFollow;

class UpdateCameraDistanceDuringBoost : public Component {
public:
    Ref<CarCamera> m_CarKitCamera;
    Ref<SmoothFollow> m_SmoothCamera;
    // The distance when not boosting, taken at the start.
    float defaultDistance = 0;
    float maxOffset = 6.5f;
    float lerpSpeed = 10;
    bool isCarKitCamera = false;
    bool isSmoothFollowCamera = false;
    Ref<CarController> carController;

private:
    void OnStart() override;
    void OnUpdate() override;
};
