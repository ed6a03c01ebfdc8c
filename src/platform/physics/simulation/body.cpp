#include "platform/physics/simulation/body.h"

#include <LinearMath/btTransformUtil.h>

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/physics/physics.h"
#include "platform/physics/simulation/mass_spread.h"
#include "platform/physics/simulation/solver.h"
#include "platform/physics/simulation/world.h"
#include "platform/scene/step_smoothing.h"

namespace physics {
namespace {

constexpr btScalar StepLength = Time::PhysicsStep;
// In metres and in radians a second. Bullet puts a body to sleep after two seconds below both.
constexpr btScalar RestingSpeed = 0.1;
// How far a position may shift by being written to an object with a parent and read back.
constexpr float Rounding = 0.001f;

btVector3 Capped(const btVector3& vector, btScalar most) {
    return vector.length2() > most * most ? vector.normalized() * most : vector;
}

// 0 for each frozen one of the three axes that begin with `x`, otherwise 1.
btVector3 FreeAxes(Freeze frozen, Freeze x) {
    const auto isFree = [&](int axis) { return (uint8_t(frozen) & uint8_t(x) << axis) == 0; };
    return btVector3(isFree(0), isFree(1), isFree(2));
}

}  // namespace

Body::Body(Rigidbody& rigidbody) : rigidbody(rigidbody), bullet(1, nullptr, Solver::NoShape()) {
    // Without Bullet's gyroscopic term, which cannot cope with a frozen axis.
    bullet.setFlags(0);
    bullet.setSleepingThresholds(RestingSpeed, RestingSpeed);
}

void Body::Add(Shape& shape) {
    shapes.insert(std::ranges::upper_bound(shapes, shape.serial, {}, &Shape::serial), &shape);
    if (!shape.trigger) Reshaped();
}

void Body::Remove(Shape& shape) {
    std::erase(shapes, &shape);
    if (!shape.trigger) Reshaped();
}

void Body::Displaced() {
    displaced = true;
    Wake();
}

void Body::Reshaped() {
    reshaped = true;
    World::Get().Stir(*this);
}

void Body::SetCenterOfMass(Vec3 localPoint) {
    chosenCenter = localPoint;
    Reshaped();
}

void Body::Refresh() {
    if (!displaced && !reshaped) return;
    // While it is off it hears of no moves, so its pose is never to be trusted.
    if (std::exchange(displaced, !rigidbody.IsRunning())) {
        const Pose written = StepSmoothing::TruePose(Self());
        // Being put somewhere overrules an earlier order to go elsewhere.
        if (Distance(written.position, pose.position) > Rounding) orders.position.reset();
        pose = written;
    }
    if (std::exchange(reshaped, false)) ApplyMass();
    PutAt(pose);
}

void Body::ApplyMass() {
    const MassSpread spread = SpreadOf(shapes, ToBullet(pose));
    center = chosenCenter ? ToBullet(*chosenCenter * Self().WorldScale()) : spread.center;
    const btScalar mass = IsKinematic() ? 0 : rigidbody.Mass();
    // To Bullet, an inertia of 0 is an infinite one.
    bullet.setMassProps(mass, spread.inertia * mass * FreeAxes(rigidbody.Constraints(), Freeze::RotationX));
    bullet.setLinearFactor(FreeAxes(rigidbody.Constraints(), Freeze::PositionX));
    if (!IsKinematic() && std::ranges::any_of(shapes, &Shape::IsMesh))
        Log::Error("{}: a mesh collider needs a kinematic body, or none", Self().Path());
}

void Body::PutAt(Pose newPose) {
    pose = newPose;
    btTransform atCenter = ToBullet(pose);
    atCenter.setOrigin(atCenter(center));
    bullet.setCenterOfMassTransform(atCenter);
}

void Body::SetVelocity(const btVector3& velocity) {
    const btVector3 free = FreeAxes(rigidbody.Constraints(), Freeze::PositionX);
    bullet.setLinearVelocity(Capped(velocity * free, Rigidbody::MaxSpeed));
}

void Body::SetSpin(const btVector3& spin) {
    const btVector3 free = FreeAxes(rigidbody.Constraints(), Freeze::RotationX);
    const btMatrix3x3& axes = bullet.getWorldTransform().getBasis();
    bullet.setAngularVelocity(Capped(axes * (spin * axes * free), Rigidbody::MaxSpin));
}

void Body::Stop() {
    bullet.setLinearVelocity(Zero);
    bullet.setAngularVelocity(Zero);
    orders = {};
}

void Body::Sleep() {
    Stop();
    bullet.setActivationState(ISLAND_SLEEPING);
}

// To Bullet a kinematic body is always asleep, or it would never let its neighbours rest.
void Body::Wake() {
    if (!IsKinematic()) bullet.activate(true);
    World::Get().Stir(*this);
}

void Body::BeginStep() {
    Refresh();
    if (IsKinematic()) {
        AimAtOrders();
    } else if (!IsSleeping()) {
        Accelerate();
    }
}

void Body::Accelerate() {
    btVector3 velocity =
        bullet.getLinearVelocity() + orders.velocityChange + orders.impulse * bullet.getInvMass();
    if (rigidbody.UsesGravity()) velocity += ToBullet(Physics::Gravity) * StepLength;
    SetVelocity(velocity / (1 + rigidbody.Drag() * StepLength));
    const btVector3 spin = bullet.getAngularVelocity() + orders.spinChange +
                           bullet.getInvInertiaTensorWorld() * orders.angularImpulse;
    SetSpin(spin / (1 + rigidbody.AngularDrag() * StepLength));
}

// The velocities that take a kinematic body where it was told to go, for the solver to hand on.
void Body::AimAtOrders() {
    btVector3 velocity = Zero;
    btVector3 spin = Zero;
    if (orders.position || orders.rotation) {
        btTransform goal =
            ToBullet(Pose{orders.position.value_or(pose.position), orders.rotation.value_or(pose.rotation)});
        goal.setOrigin(goal(center));
        btTransformUtil::calculateVelocity(bullet.getWorldTransform(), goal, StepLength, velocity, spin);
    }
    bullet.setLinearVelocity(velocity);
    bullet.setAngularVelocity(spin);
}

bool Body::PlanTravel() {
    if (IsKinematic() ? !orders.position && !orders.rotation : IsSleeping()) return false;
    if (orders.position) travel = ToBullet(*orders.position) - ToBullet(pose.position);
    if (IsKinematic()) return true;
    SetVelocity(bullet.getLinearVelocity());
    SetSpin(bullet.getAngularVelocity());
    travel += bullet.getLinearVelocity() * StepLength;
    return true;
}

void Body::Advance() {
    const Orders done = std::exchange(orders, {});
    if (IsKinematic())
        return PutAt({done.position.value_or(pose.position), done.rotation.value_or(pose.rotation)});

    // From where the solver has eased it to. It spins about its centre of mass, but is turned by order about
    // its origin.
    btTransform moved;
    btTransformUtil::integrateTransform(bullet.getWorldTransform(), Zero, bullet.getAngularVelocity(),
                                        StepLength, moved);
    const bool canSpin = !bullet.getInvInertiaDiagLocal().isZero();
    Quat rotation = canSpin ? ToQuat(moved.getRotation()) : pose.rotation;
    const btVector3 origin = moved(-center) + travel;
    if (done.rotation) rotation = glm::normalize(rotation * Inverse(pose.rotation) * *done.rotation);
    PutAt({ToVec3(origin), rotation});
}

void Body::WritePose() { Self().SetWorldPose(pose); }

}  // namespace physics
