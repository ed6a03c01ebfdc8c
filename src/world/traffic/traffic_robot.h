// The robot that a smashed traffic car becomes: shown by `TrafficCarBehavior`, it wakes up to fight shortly
// after, with its agent, body and range sphere switched on.
#pragma once

#include "platform/scene/component.h"

class TrafficRobot : public Component {
public:
    static constexpr float FightDelay = .95f;

    // Its sphere collider is the robot's range trigger.
    Ref<Object> EnemyRange;

private:
    void OnStart() override;
    void FightMode();
};
