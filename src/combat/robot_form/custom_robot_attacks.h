// The jet robot's tornado: for four seconds the robot is swapped for a spinning model of itself, and the
// button that started it for the one that ends it. The play manager ends it at every change of form.
#pragma once

#include "platform/scene/component.h"

class CustomRobotAttacks : public Component {
public:
    static constexpr float TornadoSeconds = 4;
    // The newest; the play manager ends the tornado through it.
    static inline Ref<CustomRobotAttacks> Instance;

    Ref<Object> RotationalRobot, OrignalRobot, TornadoOnButton, TornadoOffButton;

    void StartTornadoEffect();
    void EndTornadoEffect();
    // The form is changing: neither robot shows, and the start button is back for the next time.
    void EndTornadoEffectWhileTransformation();
    void EndTornadoEffectWhileTransformationState() { EndTornadoEffect(); }

private:
    void OnCreate() override { Instance = this; }
};
