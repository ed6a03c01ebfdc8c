#include "character/animals/moter_behaviour.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/math/rotation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace {

// The stick's share becomes degrees a second by this, times `turnSpeed`.
constexpr float TurnScale = 100;
// Below this the stick is pulled all the way back: the beast turns round on the spot.
constexpr float FullBack = -.95f;
// How quickly the velocity meets its target, per second.
constexpr float Grip = 20;

}  // namespace

void MoterBehaviour::Init() {
    animator = Get<Animator>();
    _rigidbody = Get<Rigidbody>();
    _Collider = Get<Collider>();
}

void MoterBehaviour::DoFixedUpdate() {
    const float dt = Time::Delta();
    float degrees = input.x * TurnScale * turnSpeed * dt;
    if (input.y < FullBack) degrees += dt * turnSpeed * (input.x >= 0 ? TurnScale : -TurnScale);
    if (degrees != 0) Self().SetRotation(Euler(0, degrees, 0) * Self().Rotation());
    ControlSpeed(speed);
}

void MoterBehaviour::ControlSpeed(float v) {
    const float dt = Time::Delta();
    if (dt == 0 || input.y < 0 || !_rigidbody) return;
    if (std::abs(input.y) < .5f && std::abs(input.x) > .7f) input.y += .5f;
    const Vec3 direction = Self().DirectionToWorld({0, 0, input.y});
    const float pace = v > 0 ? v : 1;
    const Vec3 current = _rigidbody->Velocity();
    const Vec3 target{pace * direction.x, current.y, pace * direction.z};
    _rigidbody->SetVelocity(current + (target - current) * std::clamp(Grip * dt, 0.f, 1.f));
}
