/*
 * The length of the body's velocity, whatever its direction, sets the turn about each wheel's z
 * axis: at 10 metres a second a wheel gets 20 degrees in a physics step. A missing body or wheel
 * is passed over.
 */
#include "character/hover/wheel_rotation.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace {
// Degrees of turn for each metre a second.
constexpr float TurnPerSpeed = 2;
}  // namespace

void Wheel_Rotation::OnCreate() {
    if (!rb) rb = Get<Rigidbody>();
}

void Wheel_Rotation::OnPhysicsStep() {
    if (!rb) return;
    vel = rb->Velocity();
    const float speed = Length(vel);
    if (speed <= 0) return;
    for (const Ref<Object>& wheel : wheels) {
        if (wheel) wheel->Turn({0, 0, TurnPerSpeed * speed});
    }
}

void ActivateGlowParticles::OnDisable() {
    if (GlowParticles) GlowParticles->Show();
}
