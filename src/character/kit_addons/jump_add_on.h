// The dive of a character on the shooter kit: pushing the stick ahead while it falls tips it head first and
// speeds the fall a little every frame, with trails behind it and the look pad out of the way; the landing
// that ends a dive costs energy.
#pragma once

#include "platform/scene/component.h"

class Animator;
class CharacterMotor;

class JumpAddOn : public Component {
public:
    static constexpr float DiveStick = .49f;
    static constexpr float DivePose = .93f;
    // Each frame of the dive.
    static constexpr float DiveGain = 1.01f;
    static constexpr int DiveEnergy = 100;

    Ref<CharacterMotor> CM;
    // A dive is under way.
    bool Resetter = false;
    Ref<Object> LookPad;
    bool CanDive = true;
    Ref<Object> BlurryTrails;

    void Land();

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Animator> animator;
};
