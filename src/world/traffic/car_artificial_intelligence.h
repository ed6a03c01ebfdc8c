// A traffic car's sensor, on a child of the car: it holds the car, stops its wheels and shows the brake
// lights while the player is within `StoppingDistance`, and honks at every other such stop. Once the car is
// wrecked it switches itself off when another car stays in its trigger.
#pragma once

#include <limits>

#include "platform/scene/component.h"

class CharacterNavigationController;
class TrafficCarWheelRotator;

class CarArtificialIntelligence : public Component {
public:
    float StoppingDistance = 0;  // metres
    Ref<CharacterNavigationController> Controller;
    Ref<TrafficCarWheelRotator> WheelController;
    bool Stop = false;
    // Holds the car as the player's nearness does; nothing sets it yet.
    bool OtherCarDetected = false;
    bool IsWrecked = false;
    Ref<Object> BrakeLights;
    // 0 honks at the next stop for the player, 1 stays quiet.
    int Randomizer = 0;
    // The last distance to the player: far until one has been seen, so a scene without a player keeps moving.
    float Distance = std::numeric_limits<float>::infinity();

    // The car is gone: it holds nothing from now on.
    void TurnOffRadar();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;

    void Hold(bool forThePlayer);
    void Release();
};
