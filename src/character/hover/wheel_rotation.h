// Spins a vehicle's two wheels by how fast its body goes.
#pragma once

#include <array>

#include "platform/scene/component.h"

class Rigidbody;

class Wheel_Rotation : public Component {
public:
    Ref<Rigidbody> rb;
    std::array<Ref<Object>, 2> wheels;
    Vec3 vel{0};

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

// Shows its glow when it is switched off: the engine's light stays lit over the change.
class ActivateGlowParticles : public Component {
public:
    Ref<Object> GlowParticles;

private:
    void OnDisable() override;
};
