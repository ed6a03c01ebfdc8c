/*
 * Holds a body's settings and turns what content asks of it into state on `physics::Body`, which
 * owns the Bullet object. Settings are stored here and read back by the body when it refreshes or
 * steps; velocities go to Bullet at once, while pushes and moves gather in `orders` until the next
 * step spends them. Calls that need the current pose or centre of mass go through `Refreshed`
 * first, because writes to the object only mark the body as stale. Whatever should set a resting
 * body going also wakes it, since a sleeping one is not accelerated.
 */
#include "platform/physics/rigidbody.h"

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/physics/simulation/world.h"
#include "platform/scene/step_smoothing.h"

using physics::ToBullet;
using physics::ToVec3;
using physics::World;

namespace {

// Bullet takes a mass of 0 as immovable, which is kept for kinematic bodies.
constexpr float LightestMass = 1e-4f;
// Points closer than this give an explosion no direction.
constexpr float Nearby = 0.01f;

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

// Brings all modes to one sudden change, so they can be summed. If a step were 0.02 s, a force of
// 10 would add 0.2 and an impulse of 10 the whole 10.
btVector3 OverOneStep(Vec3 push, ForceMode mode) {
    const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    return ToBullet(push) * (lasts ? Time::PhysicsStep : 1);
}

// The shapes come first, because `Refresh` may work out the mass and its centre from them.
physics::Body& Refreshed(physics::Body& body) {
    World::Get().Placed();
    body.Refresh();
    return body;
}

// Of the solid shapes; the centre of mass if there are none.
Vec3 ClosestPoint(physics::Body& body, Vec3 point) {
    std::optional<Vec3> closest;
    for (const physics::Shape* shape : body.Shapes()) {
        if (shape->trigger) continue;
        const Vec3 candidate = ToVec3(shape->ClosestPoint(ToBullet(point)));
        if (!closest || Distance(candidate, point) < Distance(*closest, point)) closest = candidate;
    }
    return closest.value_or(ToVec3(body.Bullet().getCenterOfMassPosition()));
}

}  // namespace

Rigidbody::Rigidbody(float kilograms) : body(std::make_unique<physics::Body>(*this)) {
    SetMass(kilograms);
    Self().GetOrAdd<StepSmoothing>();
}

// Defined here, where `physics::Body` is complete, as the `unique_ptr` needs to delete it.
Rigidbody::~Rigidbody() = default;

Rigidbody& Rigidbody::SetMass(float kilograms) {
    // A refused mass leaves the old one standing. `Reshaped` only marks the body; the mass reaches
    // Bullet at its next refresh.
    if (Accepts(Vec3(kilograms), "mass")) mass = std::max(kilograms, LightestMass);
    body->Reshaped();
    return *this;
}

Rigidbody& Rigidbody::SetDrag(float rate) {
    // Each step divides the velocity by 1 + drag * step, so a negative rate would speed the body
    // up.
    if (Accepts(Vec3(rate), "drag")) drag = std::max(rate, 0.f);
    return *this;
}

Rigidbody& Rigidbody::SetAngularDrag(float rate) {
    if (Accepts(Vec3(rate), "drag")) angularDrag = std::max(rate, 0.f);
    return *this;
}

Rigidbody& Rigidbody::SetGravity(bool on) {
    if (std::exchange(gravity, on) != on) WakeUp();
    return *this;
}

Rigidbody& Rigidbody::SetKinematic(bool on) {
    if (std::exchange(kinematic, on) == on) return *this;
    // The flag has already changed, as `Wake` activates the Bullet body only when it is not
    // kinematic. Stopping drops velocities and orders meant for the old kind.
    body->Stop();
    WakeUp();
    if (IsRunning()) World::Get().Reclassify(*body);
    return *this;
}

Rigidbody& Rigidbody::SetConstraints(Freeze frozen) {
    if (std::exchange(constraints, frozen) == frozen) return *this;
    // Frozen axes are built into the inertia and the linear factor, which are worked out again
    // along with the mass.
    body->Reshaped();
    WakeUp();
    return *this;
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    return ToVec3(Refreshed(*body).Bullet().getCenterOfMassPosition());
}

Rigidbody& Rigidbody::SetCenterOfMass(Vec3 localPoint) {
    if (Accepts(localPoint, "centre of mass")) body->SetCenterOfMass(localPoint);
    return *this;
}

Vec3 Rigidbody::Velocity() const { return ToVec3(body->Bullet().getLinearVelocity()); }

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!Accepts(velocity, "velocity") || kinematic) return;
    body->SetVelocity(ToBullet(velocity));
    // Zero does not wake it, so a rule that writes zero every step lets the body rest.
    if (velocity != Vec3(0)) WakeUp();
}

Vec3 Rigidbody::AngularVelocity() const { return ToVec3(body->Bullet().getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vec3 spin) {
    if (!Accepts(spin, "spin") || kinematic) return;
    // Frozen rotations are about the body's own axes, so its orientation must be current before
    // the spin is filtered. Velocity is filtered along the world's axes and needs no refresh.
    Refreshed(*body).SetSpin(ToBullet(spin));
    if (spin != Vec3(0)) WakeUp();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!Accepts(force, "force") || !YieldsTo(force)) return;
    (IgnoresMass(mode) ? body->orders.velocityChange : body->orders.impulse) += OverOneStep(force, mode);
    WakeUp();
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(TrueRotation() * force, mode); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    if (!Accepts(force, "force") || !Accepts(point, "point") || !YieldsTo(force)) return;
    AddForce(force, mode);
    // The angular impulse is later divided by an inertia that includes the mass, so a push that
    // ignores mass is multiplied by it here. A velocity change of 2 on 20 kg counts as 40, and
    // half a metre off centre it turns with 20.
    const btVector3 impulse = OverOneStep(force, mode) * (IgnoresMass(mode) ? mass : 1);
    body->orders.angularImpulse += ToBullet(point - WorldCenterOfMass()).cross(impulse);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!Accepts(torque, "torque") || !YieldsTo(torque)) return;
    (IgnoresMass(mode) ? body->orders.spinChange : body->orders.angularImpulse) += OverOneStep(torque, mode);
    WakeUp();
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) { AddTorque(TrueRotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float lift, ForceMode mode) {
    if (!Accepts({force, radius, lift}, "explosion") || !Accepts(center, "explosion")) return;
    // This also brings the shapes up to date for the `ClosestPoint` calls below.
    const Vec3 middle = WorldCenterOfMass();
    const float strength =
        force * (1 - InverseLerp(0, radius, Distance(center, ClosestPoint(*body, center))));
    const Vec3 source = center - axis::Up * lift;
    // A blast from within, as when a car blows up, has no side to strike.
    Vec3 struck = ClosestPoint(*body, source);
    if (Distance(struck, source) < Nearby) struck = middle;
    // If even the centre of mass lies at the source, there is nothing to normalize, and the push
    // goes straight up.
    const Vec3 direction = Distance(struck, source) < Nearby ? axis::Up : Normalized(struck - source);
    AddForceAtPosition(direction * strength, struck, mode);
}

void Rigidbody::MovePosition(Vec3 position) {
    if (!Accepts(position, "position")) return;
    if (!IsRunning()) {
        Self().SetPosition(position);
        return;
    }
    // Refreshing must come before the order is stored: a pose written earlier and not yet taken up
    // would make `Refresh` drop it. Rotation orders are not dropped that way.
    Refreshed(*body).orders.position = position;
    WakeUp();
}

void Rigidbody::MoveRotation(Quat rotation) {
    // The object refuses what is not finite.
    if (!IsRunning() || !IsFinite(rotation)) {
        Self().SetRotation(rotation);
        return;
    }
    body->orders.rotation = glm::normalize(rotation);
    WakeUp();
}

bool Rigidbody::IsSleeping() const { return body->IsSleeping(); }

void Rigidbody::Sleep() {
    // `Body::Sleep` clears the orders, which would cancel a kinematic body's pending move.
    if (!kinematic) body->Sleep();
}

void Rigidbody::WakeUp() { body->Wake(); }

void Rigidbody::OnEnable() {
    WatchMoves(true);
    World::Get().Add(*body);
}

void Rigidbody::OnDisable() {
    WatchMoves(false);
    World::Get().Remove(*body);
    body->Stop();
    // No moves are heard of while it is off, so its pose is marked stale and read afresh from the
    // object when needed.
    body->Displaced();
}

void Rigidbody::OnMoved() { World::Get().NoteMoved(*body); }

bool Rigidbody::Accepts(Vec3 value, const char* what) const {
    if (!IsFinite(value)) Log::Error("{}: refused a body's {} that is not finite", Self().Path(), what);
    return IsFinite(value);
}

// Without the checks for being enabled and active, pushes would pile up in `orders` with no step
// to spend them, and strike all at once later. A zero push is turned away so that it wakes
// nothing.
bool Rigidbody::YieldsTo(Vec3 push) const {
    return push != Vec3(0) && !kinematic && IsEnabled() && Self().IsActive();
}

Quat Rigidbody::TrueRotation() const { return StepSmoothing::TruePose(Self()).rotation; }
