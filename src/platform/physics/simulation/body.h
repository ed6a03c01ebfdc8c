// A `Rigidbody` as the simulation sees it. For the physics folder and the kits.
#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/rigidbody.h"
#include "platform/physics/simulation/shape.h"

namespace physics {

class Body {
public:
    // What the game has asked for since the last step.
    struct Orders {
        btVector3 impulse = Zero;
        btVector3 velocityChange = Zero;
        btVector3 angularImpulse = Zero;
        btVector3 spinChange = Zero;
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
    };

    explicit Body(Rigidbody& rigidbody);
    static Body& Of(const Rigidbody& rigidbody) { return *rigidbody.body; }

    // Its transform is at the centre of mass, not at the object's origin.
    btRigidBody& Bullet() { return bullet; }
    Object& Self() const { return rigidbody.Self(); }
    uint64_t Serial() const { return rigidbody.Serial(); }
    bool IsKinematic() const { return rigidbody.IsKinematic(); }
    bool IsMoving() const {
        return !bullet.getLinearVelocity().isZero() || !bullet.getAngularVelocity().isZero();
    }

    // In build order.
    const std::vector<Shape*>& Shapes() const { return shapes; }
    void Add(Shape& shape);
    void Remove(Shape& shape);

    // The object's pose was written by the game.
    void Displaced();
    // Its shapes, mass or constraints have changed.
    void Reshaped();
    void SetCenterOfMass(Vec3 localPoint);
    // Acts on those three. Its shapes have been placed.
    void Refresh();

    // Both leave out what is frozen, and keep to the caps.
    void SetVelocity(const btVector3& velocity);
    void SetSpin(const btVector3& spin);
    // Drops its velocities and orders.
    void Stop();
    bool IsSleeping() const { return !IsKinematic() && !bullet.isActive(); }
    void Sleep();
    void Wake();
    // A kinematic body with no orders, put where it stands: it has nothing to do until it is moved or
    // ordered.
    bool IsIdle() const {
        return IsKinematic() && !displaced && !reshaped && !orders.position && !orders.rotation;
    }

    // A step, in order. `PlanTravel` follows the solver and says whether the body takes part in the rest.
    void BeginStep();
    bool PlanTravel();
    void Advance();
    void WritePose();

    Orders orders;
    // How far it goes in the step under way; zero between steps.
    btVector3 travel = Zero;
    // Kept by `World`: whether it is running there, and whether its steps are taken.
    bool running = false;
    bool stepping = false;

private:
    void ApplyMass();
    void PutAt(Pose newPose);
    void Accelerate();
    void AimAtOrders();

    Rigidbody& rigidbody;
    btRigidBody bullet;
    std::vector<Shape*> shapes;
    Pose pose;                // the object's
    btVector3 center = Zero;  // of mass, from the object's origin along its axes
    std::optional<Vec3> chosenCenter;
    bool displaced = true;
    bool reshaped = true;
};

}  // namespace physics
