// The shapes that bodies bump into, casts hit and triggers watch. Content adds them; rules meet them in
// contacts and queries.
//
//     wall.Add<BoxCollider>(Vec3(10, 4, 1), Vec3(0, 2, 0));
//     atm.Add<SphereCollider>(2.f).MakeTrigger(layers::Zone);
//
// A collider belongs to the nearest `Rigidbody` on its object or above it. One without a body may still be
// moved, even every frame: it jumps to each new place, wakes the bodies there and eases them out of itself,
// but hands them no speed. `collision.h` says who hears of which contacts.
#pragma once

#include <memory>
#include <optional>

#include "platform/render/mesh.h"
#include "platform/scene/object.h"

class Rigidbody;
namespace physics {
class Shape;
}

// Lengths are in the object's own space, so they grow with its world scale.
class Collider : public EngineComponent {
public:
    ~Collider() override;

    // A trigger stops nothing, and reports what is inside it.
    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool on);
    Collider& MakeTrigger() { return SetTrigger(true); }
    Collider& MakeTrigger(Layer ownLayer) { return SetLayer(ownLayer).MakeTrigger(); }

    // Its object's layer, until it is given one of its own.
    Layer GetLayer() const { return layer.value_or(Self().GetLayer()); }
    Collider& SetLayer(Layer ownLayer);

    Vec3 Center() const { return center; }
    Collider& SetCenter(Vec3 offset);

    // Two surfaces grip by the geometric mean of their frictions, so 0 slides on everything.
    float Friction() const { return friction; }
    Collider& SetFriction(float grip);
    // The share of its speed that an impact gives back, 0..1. The bouncier surface decides.
    float Bounce() const { return bounce; }
    Collider& SetBounce(float share);

    Bounds WorldBounds() const;
    // The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;

    // Empty when it has none.
    Ref<Rigidbody> Body() const;
    // Its body's object, or its own when it has no body.
    Object& Owner() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnRearranged() override;

protected:
    // In metres: a box with `radius` laid all round it, which also describes spheres and capsules; or a mesh.
    struct Form {
        Vec3 halfSize;
        float radius = 0;
        MeshPtr mesh;

        bool operator==(const Form&) const = default;
    };

    explicit Collider(Vec3 offset);

    // Of a number or a vector. One that is not finite is refused with an error.
    template <class Value>
    void Change(Value& field, Value value);

private:
    friend class physics::Shape;

    // No part of `scale` is negative.
    virtual Form FormAt(Vec3 scale) const = 0;
    void Changed();

    std::unique_ptr<physics::Shape> shape;
    Vec3 center;
    std::optional<Layer> layer;
    float friction = 0.6f;
    float bounce = 0;
    bool trigger = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center) { SetSize(size); }
    explicit BoxCollider(const Bounds& box) : BoxCollider(box.Size(), box.Center()) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize) { Change(size, newSize); }

private:
    Form FormAt(Vec3 scale) const override;

    Vec3 size;
};

// It stays round: the largest of the three scales counts.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center) { SetRadius(radius); }

    float Radius() const { return radius; }
    void SetRadius(float newRadius) { Change(radius, newRadius); }

private:
    Form FormAt(Vec3 scale) const override;

    float radius = 0;
};

// Its height runs from tip to tip.
class CapsuleCollider final : public Collider {
public:
    enum class Along { X, Y, Z };

    CapsuleCollider(float radius, float height, Vec3 center = {}, Along along = Along::Y);

    float Radius() const { return radius; }
    void SetRadius(float newRadius) { Change(radius, newRadius); }
    float Height() const { return height; }
    void SetHeight(float newHeight) { Change(height, newHeight); }

private:
    Form FormAt(Vec3 scale) const override;

    float radius = 0;
    float height = 0;
    Along along;
};

// For ramps and uneven ground. It is only a skin: it has no inside, rays pass through it from behind, and on
// a body that is not kinematic it is an error.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh);

private:
    Form FormAt(Vec3 scale) const override;

    MeshPtr mesh;
};
