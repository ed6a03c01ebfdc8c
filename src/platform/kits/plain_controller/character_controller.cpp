/*
 * Walks a rigid body by setting its horizontal velocity, leaves the vertical to gravity, and finds
 * the ground with a short downward ray.
 */
#include "platform/kits/plain_controller/character_controller.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace {
constexpr float CheckLift = .1f;
}

void CharacterController::OnCreate() {
    body = Get<Rigidbody>();
    if (body) body->SetGravity(true);
}

void CharacterController::SimpleMove(Vec3 speed) {
    if (!body) return;
    const float fall = body->Velocity().y;
    body->SetVelocity({speed.x, fall, speed.z});
}

bool CharacterController::isGrounded() const {
    // Starts 0.1 above the origin; with the default skin it ends 0.1 below.
    const Ray down{Self().Position() + axis::Up * CheckLift, -axis::Up};
    return Physics::Raycast(down, CheckLift + skinWidth, {.mask = groundMask, .triggers = false}).has_value();
}
