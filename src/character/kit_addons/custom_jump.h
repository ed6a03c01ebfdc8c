// A jump in three parts for a character on the shooter kit: light gravity while the jets lift it, heavy
// gravity that brings it down, and the kit's own again once it is down. The jump button calls `WhenPress`.
#pragma once

#include "platform/scene/component.h"

class CharacterMotor;
class Rigidbody;

class CustomJump : public Component {
public:
    Ref<Rigidbody> player;
    // Seconds of light gravity, then of heavy.
    float landingTime = 1;
    float resetTime = 1;
    // Metres a second squared.
    float upGravity = 5, normalGravity = 20, downGravity = 40;
    Ref<CharacterMotor> motor;

    void WhenPress();
    void WhenRelease();
    void ResetGravity();

private:
    void OnStart() override;
    void SetGravity(float gravity);
};
