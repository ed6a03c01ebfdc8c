// Lets physics move an object, with the colliders on it and below it. Content adds it; rules push it.
//
//     crate.Add<Rigidbody>(20.f).SetDrag(0.1f);
//     body->AddForce(Self().Forward() * 40.f, ForceMode::Impulse);
//
// Writing the object's pose, or an ancestor's, puts the body there at once and leaves its velocity alone. But
// physics never drags one free body along with another: under a parent body it goes its own way, while a
// kinematic one rides along. Hiding a body stops it. A value that is not finite is refused with an error.
#pragma once

#include <memory>

#include "platform/scene/object.h"

namespace physics {
class Body;
}

enum class ForceMode {
    Force,           // for the length of one physics step
    Acceleration,    // the same, whatever the mass
    Impulse,         // all at once
    VelocityChange,  // the same, whatever the mass
};

// What physics may not change. Positions are along the world's axes, rotations about the body's own.
enum class Freeze : uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    Tilt = RotationX | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) { return Freeze(uint8_t(a) | uint8_t(b)); }

class Rigidbody final : public EngineComponent {
public:
    static constexpr float MaxSpeed = 150;
    static constexpr float MaxSpin = 7;

    explicit Rigidbody(float mass = 1);
    ~Rigidbody() override;

    float Mass() const { return mass; }
    Rigidbody& SetMass(float kilograms);
    // About the share of its velocity, or of its spin, that it loses in a second.
    float Drag() const { return drag; }
    Rigidbody& SetDrag(float rate);
    float AngularDrag() const { return angularDrag; }
    Rigidbody& SetAngularDrag(float rate);
    bool UsesGravity() const { return gravity; }
    Rigidbody& SetGravity(bool on);
    // A kinematic body goes only where it is put. It ignores forces and velocities, and nothing stops it.
    bool IsKinematic() const { return kinematic; }
    Rigidbody& SetKinematic(bool on);
    Rigidbody& MakeKinematic() { return SetKinematic(true); }
    Freeze Constraints() const { return constraints; }
    Rigidbody& SetConstraints(Freeze frozen);

    // The middle of its solid colliders as they stood when one last came, went or changed size, unless set.
    Vec3 WorldCenterOfMass() const;
    Rigidbody& SetCenterOfMass(Vec3 localPoint);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // About the world's axes, in *radians* a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 spin);

    // These add up and act in the next physics step, on top of any velocity set meanwhile. They are lost on
    // an inactive object. Relative ones are along the body's own axes.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // Fades to nothing at `radius`. It pushes as if from `lift` metres below `center`, to throw things up.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0,
                           ForceMode mode = ForceMode::Force);

    // Travels there during the next physics step, meeting the triggers on the way. A kinematic body shoves
    // and carries what it touches; any other is stopped by it.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    // A body that has come to rest sleeps until it is touched, pushed or moved.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class physics::Body;

    bool Accepts(Vec3 value, const char* what) const;
    bool YieldsTo(Vec3 push) const;
    Quat TrueRotation() const;

    std::unique_ptr<physics::Body> body;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool gravity = true;
    bool kinematic = false;
    Freeze constraints = Freeze::None;
};
