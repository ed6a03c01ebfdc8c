/*
 * Makes a hidden copy of the effect at creation, which the two calls then show and hide. Each call
 * checks the present state first, so a repeated press or release changes nothing.
 */
#include "character/vehicles/car/car_nos_system.h"

#include "platform/kits/car/car_camera.h"
#include "platform/kits/car/car_controller.h"
#include "platform/scene/spawn.h"

void CarNosSystem::OnCreate() {
    if (CarNosPrefab && LocalCarTransform) {
        CarNosObject = Spawn(CarNosPrefab, *LocalCarTransform);
        CarNosObject->Hide();
    }
    CarController = Get<::CarController>();
}

void CarNosSystem::OnStart() {
    if (CarCamera) OriginalTPSDistance = CarCamera->distance;
}

void CarNosSystem::ActivateCarNos() {
    if (CarNosObject && !CarNosObject->IsShown()) CarNosObject->Show();
}

void CarNosSystem::DeactivateCarNos() {
    if (CarNosObject && CarNosObject->IsShown()) CarNosObject->Hide();
}
