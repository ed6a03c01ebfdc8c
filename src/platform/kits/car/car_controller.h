// A car on four sprung wheels: gas, brake and reverse on one pedal axis, steering, a boost, and a car that
// lies on its side or roof for a moment is put back on its wheels. Its object carries the `Rigidbody` and
// the body's collider, which should stand clear of the ground by the wheels' travel; the wheels are rays.
//
//     auto& car = rig.Add<CarController>();
//     car.AddWheel({.hub = {.8f, .38f, 1.3f}, .steers = true, .pivot = rig.Find("LeftFrontWheel")});
//     car.throttleInput = 1;     // or the pedals, below
//     if (car.IsBoosting()) ShowFlames();
//
// With `usePedals` it reads the pedals' names (`car_pedals.h`) every physics step; without, whoever drives
// it writes the three inputs.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class AudioSource;
class Rigidbody;

namespace car_kit {
class Vehicle;
}

struct CarWheel {
    // Its centre at rest, in the car's space.
    Vec3 hub;
    bool steers = false;
    bool driven = true;
    // Turned to the wheel's steering about its own up, and raised with its spring; `spin` rolls about the
    // axle. Either may be the same object, or none.
    Ref<Object> pivot;
    Ref<Object> spin;
};

class CarController : public Component {
public:
    // Gas ahead from 0 to 1; below 0 it brakes while the car rolls forward and reverses once it has stopped.
    float throttleInput = 0;
    // Right is positive.
    float steerInput = 0;
    // Multiplies the engine's pull and the top speed; above 1 the car is boosting.
    float boostInput = 1;
    bool usePedals = true;
    // How much the boost pedal gives.
    float boostStrength = 1.6f;

    // Metres a second.
    float topSpeed = 30;
    float reverseSpeed = 9;
    // In metres a second each second, on level ground.
    float acceleration = 9;
    float braking = 16;
    float coasting = 1.2f;
    // Degrees, at a standstill and at the top speed.
    float steerAngle = 34;
    float steerAngleAtSpeed = 9;
    // Degrees a second.
    float steerRate = 160;

    float wheelRadius = .38f;
    float suspensionRest = .3f;
    float suspensionStiffness = 30;
    float dampingCompression = 4.4f;
    float dampingRelaxation = 2.3f;
    float grip = 5;
    // Below 1, the tyres' sideways pull tips the body less.
    float rollInfluence = .08f;
    // What the wheels stand on.
    LayerMask groundLayers = layers::Castable;
    // In the car's space; low, so that it is hard to roll.
    Vec3 centerOfMass{0, .35f, 0};

    // Seconds on its side or roof, nearly still, before it is put back on its wheels.
    float rightingDelay = 1.5f;

    // Its pitch rises with the speed, and with the gas.
    Ref<AudioSource> engineSound;
    float idlePitch = .7f;
    float topPitch = 1.8f;

    // Leaned into turns and pitched under gas and brakes, by this many degrees at most.
    Ref<Object> leaningBody;
    float leanAngle = 4;

    void AddWheel(CarWheel wheel);

    // Along the car's forward, metres a second.
    float Speed() const;
    // From 0 at a standstill to 1 at the top speed, either way.
    float SpeedShare() const;
    bool IsBoosting() const { return boostInput > 1; }
    bool IsGrounded() const;
    int WheelsOnGround() const;
    // How many times it has been put back on its wheels.
    int Rightings() const { return rightings; }

    CarController();
    ~CarController() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;

    void ReadPedals();
    void Drive();
    void RightWhenOverturned();
    void Build();
    void ShowWheels();
    void Lean();
    void Rev();

    Ref<Rigidbody> body;
    std::unique_ptr<car_kit::Vehicle> vehicle;
    std::vector<CarWheel> wheels;
    std::vector<Vec3> pivotRest;
    std::vector<float> spinAngles;
    float steering = 0;  // degrees
    float overturnedFor = 0;
    int rightings = 0;
    float lastSpeed = 0;
    float pitch = 0, roll = 0;
};
