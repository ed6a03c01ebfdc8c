// The flying forms' drive: the drone kit's flight, camera and rotors run at set points of the loop, and the
// eight on-screen buttons that steer it. Which rig flies so is the scene's business.
//
//     auto& flight = eagle.Add<DroneMovement>();        // beside a Rigidbody
//     eagle.Add<MobileDroneMovement>();                   // reads W S A D I K J L
//     eye.Add<DroneCamera>().drones = {eagle};
#pragma once

#include "platform/base/event.h"
#include "platform/kits/drone/drone.h"

class DroneMovement : public DroneFlight {
public:
    void currentDroneRotation(float yaw) { currentYRotation = yaw; }

private:
    void OnCreate() override {}
    void OnStart() override { SetUpFlight(); }
    void OnPhysicsStep() override;
    void OnUpdate() override;
};

class DroneCamera : public DroneFollowCamera {
private:
    void OnCreate() override { SetUpCamera(); }
    void OnEnable() override { SetUpCamera(); }
    void OnPhysicsStep() override;
    void OnUpdate() override { ChooseDroneToControl(); }
};

class DronePropelers : public DronePropellers {
private:
    void OnCreate() override { SetUpPropellers(); }
    void OnUpdate() override;
};

// Holds each of the drone's feeds while its virtual key is: W forward, S backward, A leftward, D rightward,
// I upward, K downward, J rotate left, L rotate right. The tutorial's drone tells the tutorial, on every
// frame with a feed held, that the player has moved it.
class MobileDroneMovement : public Component {
public:
    static inline Event<> delayEvent;

    Ref<DroneMovement> droneController;
    bool istrutoail = false;

private:
    void OnStart() override { droneController = Get<DroneMovement>(); }
    void OnUpdate() override;
};
