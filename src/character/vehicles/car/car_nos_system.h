// The car's nitro: an effect under the car that the boost button shows and hides.
//
//     boost.OnPress.Bind(nos, &CarNosSystem::ActivateCarNos);
//     boost.OnRelease.Bind(nos, &CarNosSystem::DeactivateCarNos);
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class CarCamera;
class CarController;

class CarNosSystem : public Component {
public:
    // Copied under `LocalCarTransform` when the car is made, and hidden until the nitro fires.
    Template CarNosPrefab;
    Ref<Object> CarNosObject;
    Ref<Object> LocalCarTransform;
    Ref<::CarController> CarController;
    Ref<::CarCamera> CarCamera;
    // The camera's distance at the start.
    float OriginalTPSDistance = 0;
    // Kept for the scenes that set them; nothing reads them.
    Ref<Object> GasButton;
    float MaxCameraMovement = 15;
    float MovementSpeed = 11;
    bool CarNosActive = false;
    bool Mutex = false;

    void ActivateCarNos();
    void DeactivateCarNos();

private:
    void OnCreate() override;
    void OnStart() override;
};
